/*
 * Creates objects in the scene "Constants", and sources on top of them, for the audio players.
 */
#include "Shell/Game/Audio/ConstantsScene.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"

namespace Saltwake::Game::ConstantsScene {

Ref<SceneObject> CreateObject(std::string name) {
    Scene* scene = Scenes::Find("Constants");
    // A scene that is still loading is refused just like one that is not there.
    if (!scene || !scene->IsLoaded()) throw InvalidOperationError("Constants is not loaded");
    const auto object = SceneObject::Create(std::move(name));
    object->MoveToScene(*scene);
    return object;
}

AudioSource& CreateSource(std::string name) {
    auto& source = CreateObject(std::move(name))->AddComponent<AudioSource>();
    // Keeps the source quiet until its owner calls for a sound.
    source.SetPlayOnEnable(false);
    return source;
}

} // namespace Saltwake::Game::ConstantsScene
