/*
 * Opens an OpenAL device, for the speakers or for rendering into memory, and makes its context
 * current. Either opener passes its device and a zero-terminated attribute list to `Start`, which
 * takes over the device and returns null on failure. Since the context is current for the whole
 * process, OpenAL calls elsewhere need no handle from here.
 */
#include "Engine/Audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace Saltwake::Engine {

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    // The sound is flat: a model of the listener's head would only colour it. Voices send to no
    // effect slot, so none is kept for each of them.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return Start(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::OpenMemory() {
    const ALCint attributes[] = {ALC_HRTF_SOFT,
                                 ALC_FALSE, //
                                 ALC_MAX_AUXILIARY_SENDS,
                                 0, //
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT, //
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT, //
                                 ALC_FREQUENCY,
                                 MemorySampleRate,
                                 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<AudioOutput> AudioOutput::Start(ALCdevice* device, const int* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        // No `AudioOutput` exists yet whose destructor would close the device.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Distance leaves the gain alone, so a source's position can serve for panning only.
    alDistanceModel(AL_NONE);
    return std::unique_ptr<AudioOutput>(new AudioOutput(device, context));
}

AudioOutput::~AudioOutput() {
    // A context has to be released before it is destroyed, and destroyed before its device closes.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

void AudioOutput::Render(std::span<float> samples) {
    // OpenAL counts frames, not floats: 1470 floats are 735 stereo frames.
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / MemoryChannels));
}

} // namespace Saltwake::Engine
