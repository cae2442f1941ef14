#include "Shell/Game/Sequences/SequenceSceneDisabler.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Light.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Loops/CustomLoops.h"
#include "Shell/Game/VisualEffects/RenderFeatures/VolumeMaskComponent.h"

namespace Saltwake::Game {
namespace {

void SetGameplayLoopsEnabled(bool enabled) {
    for (const int loop : {CustomLoops::PlayerProjectiles, CustomLoops::NpcProjectiles,
                           CustomLoops::Environment, CustomLoops::PhysicObject, Loops::Update,
                           CustomLoops::Surfaces, Loops::Timer, CustomLoops::Npc, CustomLoops::Player}) {
        EngineLoopManager::GetEngineLoop(loop).SetEnabled(enabled);
    }
}

} // namespace

template <class T>
void SequenceSceneDisabler::DisableComponents() {
    for (T* component : _scene->FindComponents<T>()) {
        if (!component->Component::IsEnabled()) continue;
        _components.emplace_back(component);
        component->SetEnabled(false);
    }
}

template <class T>
void SequenceSceneDisabler::DeactivateObjectsWith() {
    for (T* component : _scene->FindComponents<T>()) {
        SceneObject& object = component->GetSceneObject();
        if (!object.IsActive()) continue;
        _objects.emplace_back(&object);
        object.SetActive(false);
    }
}

void SequenceSceneDisabler::Disable() {
    SetGameplayLoopsEnabled(false);
    AudioMixerGroups::SetMusicVolume(AudioMixerGroups::MuteVolume);
    GEvent::Call(DisableEvent);
    if (!_sceneName.empty()) _scene = Scenes::Find(_sceneName);
    if (!_scene) return;
    DisableComponents<VolumeMaskComponent>();
    DisableComponents<AudioSource>();
    DeactivateObjectsWith<Camera>();
    DeactivateObjectsWith<Light>();
    DisableComponents<Animator>();
    DisableComponents<ClipPlayer>();
}

void SequenceSceneDisabler::Enable() {
    SetGameplayLoopsEnabled(true);
    AudioMixerGroups::SetMusicVolume(AudioMixerGroups::DefaultMusicVolume());
    GEvent::Call(EnableEvent);
    for (Component* component : std::exchange(_components, {})) {
        if (component) component->SetEnabled(true);
    }
    for (SceneObject* object : std::exchange(_objects, {})) {
        if (object) object->SetActive(true);
    }
}

} // namespace Saltwake::Game
