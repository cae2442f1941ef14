#pragma once

#include <memory>
#include <span>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace Saltwake::Engine {

/// An OpenAL device whose context is current for as long as this lives.
class AudioOutput {
public:
    /// The format of a mix that is rendered to memory: floats, left and right interleaved.
    static constexpr int MemorySampleRate = 44100;
    static constexpr int MemoryChannels = 2;

    /// Null when the system has no sound device that works.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// A device that mixes only when `Render` asks it to.
    static std::unique_ptr<AudioOutput> OpenMemory();

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    void Render(std::span<float> samples);

private:
    AudioOutput(ALCdevice_struct* device, ALCcontext_struct* context) : _device(device), _context(context) {}

    static std::unique_ptr<AudioOutput> Start(ALCdevice_struct* device, const int* attributes);

    ALCdevice_struct* _device;
    ALCcontext_struct* _context;
};

} // namespace Saltwake::Engine
