#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct sf_private_tag;

namespace Saltwake::Engine {

struct SoundFormat {
    int Channels = 1;
    int SampleRate = 44100;
};

/// An open WAV or Ogg Vorbis file that is decoded piece by piece. A frame is one sample of each channel.
class SoundFile {
public:
    /// Throws `PlatformError`, naming the file, unless it holds mono or stereo sound.
    explicit SoundFile(const std::filesystem::path& path);
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile();

    const SoundFormat& Format() const { return _format; }
    int64_t FrameCount() const { return _frameCount; }

    /// The next frames, channels interleaved: fewer near the end, and then none.
    std::vector<int16_t> Read(int64_t frameCount);
    /// The same into `samples`, as many frames as it holds; returns the frames read.
    int64_t Read(std::span<int16_t> samples);
    void Rewind();

private:
    sf_private_tag* _file;
    SoundFormat _format;
    int64_t _frameCount;
    std::vector<float> _decoded;
};

} // namespace Saltwake::Engine
