#pragma once

#include "Base/Object.h"
#include "Engine/Module.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

class AudioClip;
class AudioOutput;
class AudioSource;
class Voice;

enum class PlaybackKind { OwnClip, OneShot };

/// Owns the sound device and all that is playing. What sources ask for takes effect at the end of
/// the frame, so the order of `Play` and `SetVolume` does not matter. Without a device nothing is
/// heard, yet every sound lasts its time on the game's clock.
class AudioModule final : public ModuleOf<AudioModule> {
public:
    /// Sounds beyond this many run silent.
    static constexpr size_t MostAudibleVoices = 64;
    static constexpr int SecondsKeptInMemory = 10;

    explicit AudioModule(const ApplicationSettings& settings);
    ~AudioModule() override;

    /// With `SoundMode::Memory`, the latest of what was mixed since the last call, in the format
    /// that `AudioOutput` states. Nothing is kept before the first call, which only starts the keeping:
    /// a run that never listens holds none of its mix.
    std::vector<float> TakeMix();

    // For AudioSource.
    void Play(AudioSource& source, const AudioClip& clip, PlaybackKind kind, float volumeScale);
    void Stop(const AudioSource& source, PlaybackKind kind);
    bool IsPlaying(const AudioSource& source) const;
    /// Whether the source sounds a clip of that name, its own or a one-shot; for tests that listen for one
    /// sound.
    bool IsPlaying(const AudioSource& source, std::string_view clipName) const;

    void OnFrameEnd() override;

private:
    struct Playback {
        Weak<AudioSource> Source;
        PlaybackKind Kind;
        float VolumeScale;
        std::string ClipName;
        std::unique_ptr<Voice> Sound;
    };

    void UpdateVoices(float seconds);
    void MixToMemory(float seconds);

    std::unique_ptr<AudioOutput> _output;
    std::vector<Playback> _playbacks;
    bool _mixesToMemory = false;
    double _framesDue = 0;
    bool _keepsMix = false;
    std::deque<float> _mix;
    /// What one slice of the mix is rendered into, kept from frame to frame.
    std::vector<float> _slice;
};

} // namespace Saltwake::Engine
