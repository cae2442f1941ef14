#pragma once

#include "Base/Math.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Shell/Game/Library.h"
#include <unordered_map>

namespace Saltwake::Game {

/// The one player of sound effects, with a fixed number of voices. It is made on first use and lives in the
/// scene "Constants". A restart silences it.
class AudioSourcePool final : public Component {
public:
    static constexpr int MaxSources = 10;
    /// World units beyond which nothing is heard.
    static constexpr float MaxDistance = 30;

    /// Throws while "Constants" is not loaded.
    static AudioSourcePool& Instance();

    /// From 1 when the points meet to 0 near MaxDistance.
    static float CalcSfxVolume(Vector2 first, Vector2 second);
    /// The same against the main camera, if there is one. `k` counts twice: before and after the clamp to 1.
    static float CalcSfxVolumeWithCamera(Vector2 position, float k = 1);

    /// Plays once, and bars clips of that name for `cooldown` seconds. Nothing is played for no clip, for a
    /// volume below 0.05, or when every source is busy.
    void Play(const Ref<AudioClip>& clip, float volume = 1, float cooldown = 0);
    /// A free source, or null. It returns to the pool in the first frame in which it is silent.
    AudioSource* Get();

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Restart();

    std::vector<Ref<AudioSource>> _free;
    std::vector<Ref<AudioSource>> _used;
    /// By clip name, the time before which it must not start again.
    std::unordered_map<std::string, double> _cooldowns;
};

} // namespace Saltwake::Game
