#pragma once

#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Shell/Game/Audio/AudioMusicPlayer.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace Saltwake::Game {

/// Whether one of the pool's shared sources, which play the interface's and the fight's sounds, is
/// sounding; with a clip's name, that clip. Music and ambience have sources of their own and do not count.
inline bool IsAPooledSoundPlaying(std::string_view clipName = {}) {
    const Engine::Scene* constants = Engine::Scenes::Find("Constants");
    if (!constants) return false;
    return std::ranges::any_of(
        constants->FindComponents<Engine::AudioSource>(), [&](const Engine::AudioSource* source) {
            if (!source->GetSceneObject().Name().starts_with("AP-")) return false;
            return clipName.empty() ? source->IsPlaying()
                                    : Engine::AudioModule::Instance().IsPlaying(*source, clipName);
        });
}

/// The name of the tune that the music plays or fades in, or nothing.
inline std::string CurrentMusic() {
    const Ref<Engine::AudioClip>& clip = AudioMusicPlayer::Instance().CurrentClip();
    return clip ? clip->Name() : std::string();
}

} // namespace Saltwake::Game
