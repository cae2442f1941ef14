/*
 * Reads a sound's format and length from its file, and decodes the samples at once unless the clip
 * is to be streamed.
 */
#include "Engine/Audio/AudioClip.h"

namespace Saltwake::Engine {

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    SoundFile sound(_file);
    _format = sound.Format();
    _length = static_cast<float>(sound.FrameCount()) / static_cast<float>(_format.SampleRate);
    // `IsStreamed` depends on `_length`, so the length must be set first.
    if (!IsStreamed()) _samples = sound.Read(sound.FrameCount());
}

} // namespace Saltwake::Engine
