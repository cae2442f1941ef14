#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Saltwake::Game {

/// Whether one of the pool's shared sources, which play the interface's and the fight's sounds, is
/// sounding. Music and ambience have sources of their own and do not count.
inline bool IsAPooledSoundPlaying() {
    const Engine::Scene* constants = Engine::Scenes::Find("Constants");
    if (!constants) return false;
    return std::ranges::any_of(
        constants->FindComponents<Engine::AudioSource>(), [](const Engine::AudioSource* source) {
            return source->GetSceneObject().Name().starts_with("AP-") && source->IsPlaying();
        });
}

} // namespace Saltwake::Game
