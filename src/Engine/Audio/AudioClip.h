#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/SoundFile.h"

namespace Saltwake::Engine {

/// A sound: the asset of a ".wav" or ".ogg" file. A short one is decoded when it loads. A long one
/// stays on the disk and is decoded as it plays, so music costs neither memory nor loading time.
class AudioClip final : public Asset {
public:
    static constexpr float LongestDecodedSeconds = 5;

    explicit AudioClip(std::filesystem::path file);

    /// In seconds.
    float Length() const { return _length; }

    const SoundFormat& Format() const { return _format; }
    const std::filesystem::path& File() const { return _file; }
    bool IsStreamed() const { return _length > LongestDecodedSeconds; }
    /// Empty for a streamed clip.
    const std::vector<int16_t>& Samples() const { return _samples; }

private:
    std::filesystem::path _file;
    SoundFormat _format;
    float _length = 0;
    std::vector<int16_t> _samples;
};

} // namespace Saltwake::Engine
