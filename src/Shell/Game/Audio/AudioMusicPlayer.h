#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// The one music player, which cross-fades from track to track. It is made on first use and lives in the
/// scene "Constants". A restart silences it.
class AudioMusicPlayer final : public Component {
public:
    /// Throws while "Constants" is not loaded.
    static AudioMusicPlayer& Instance();

    /// Fades `clip` in to `volume` and the last track out, both by 1/`time` a second. No clip means silence.
    void Play(const Ref<AudioClip>& clip, float volume, float time);
    /// The track that plays or fades in, and the volume that it rises to, so that a passing tune can hand
    /// the music back.
    const Ref<AudioClip>& CurrentClip() const;
    float CurrentVolume() const { return _maxVolume; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Restart();

    std::array<Weak<AudioSource>, 2> _audioSources;
    size_t _currentIdx = 0;
    bool _change = false;
    float _maxVolume = 1;
    float _timeK = 0;
};

} // namespace Saltwake::Game
