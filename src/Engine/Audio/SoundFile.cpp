/*
 * Decodes a sound file through libsndfile into 16-bit samples. The constructor opens and checks
 * the file, and throws unless its length is known and it has at most two channels. Both `Read`
 * overloads continue from the file's current position, which `Rewind` sets back to the start; they
 * share a float buffer, so calls must not overlap.
 */
#include "Engine/Audio/SoundFile.h"

#include "Engine/Platform/PlatformError.h"

#include <sndfile.h>

#include <algorithm>

namespace Saltwake::Engine {

namespace {

[[noreturn]] void Refuse(const std::filesystem::path& path, const std::string& reason) {
    throw PlatformError("Cannot play \"" + path.string() + "\": " + reason);
}

int16_t ToInteger(float sample) {
    // Clamped before scaling, as the cast could not hold more: 1.2 gives 32767, and -1 gives
    // -32767.
    return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
}

} // namespace

SoundFile::SoundFile(const std::filesystem::path& path) {
    SF_INFO info{};
    _file = sf_open(path.c_str(), SFM_READ, &info);
    if (!_file) Refuse(path, sf_strerror(nullptr));
    // An Ogg file that was cut short has no known length.
    const bool isWhole = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (!isWhole || info.channels > 2) {
        // The destructor does not run when a constructor throws, so the file is closed here.
        sf_close(_file);
        Refuse(path, isWhole ? "it is neither mono nor stereo" : "it is empty or cut short");
    }
    _format = {info.channels, info.samplerate};
    _frameCount = info.frames;
}

SoundFile::~SoundFile() {
    sf_close(_file);
}

std::vector<int16_t> SoundFile::Read(int64_t frameCount) {
    std::vector<int16_t> samples(static_cast<size_t>(frameCount * _format.Channels));
    // Trims to what was read: of 4096 stereo frames asked for with 1000 left, 8192 samples shrink
    // to 2000.
    samples.resize(static_cast<size_t>(Read(samples) * _format.Channels));
    _decoded = {};
    return samples;
}

int64_t SoundFile::Read(std::span<int16_t> samples) {
    // Loud Vorbis decodes to a little over full scale, which libsndfile's own conversion wraps into a crack.
    _decoded.resize(samples.size());
    const int64_t frames =
        sf_readf_float(_file, _decoded.data(), static_cast<sf_count_t>(samples.size()) / _format.Channels);
    // Past the frames read, `samples` keeps its old contents, so callers must heed the returned
    // count.
    std::transform(_decoded.begin(), _decoded.begin() + frames * _format.Channels, samples.begin(),
                   ToInteger);
    return frames;
}

void SoundFile::Rewind() {
    sf_seek(_file, 0, SEEK_SET);
}

} // namespace Saltwake::Engine
