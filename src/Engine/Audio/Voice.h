#pragma once

#include <memory>

namespace Saltwake::Engine {

class AudioClip;

/// How a voice is to sound, with its source and mixer groups taken into account.
struct VoiceSettings {
    float Gain = 1;
    /// From -1, left, to 1, right.
    float Pan = 0;
    /// In hertz.
    float Cutoff = 0;
    bool Loop = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One playing of one clip. It starts with its first `Update` and stops when it is destroyed.
class Voice {
public:
    /// Needs an `AudioOutput` that outlives it.
    static std::unique_ptr<Voice> CreateAudible(const AudioClip& clip);
    /// Makes no sound, but lasts as long as the clip would.
    static std::unique_ptr<Voice> CreateSilent(const AudioClip& clip);

    virtual ~Voice() = default;

    /// `seconds` is the game time that this call covers. An audible voice keeps to its device's clock
    /// instead.
    virtual void Update(const VoiceSettings& settings, float seconds) = 0;
    virtual bool IsFinished() const = 0;
};

} // namespace Saltwake::Engine
