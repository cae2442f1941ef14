/*
 * Keeps a list of playbacks, each tying a source to a voice, and brings them up to date at the end
 * of every frame. `Play` adds to the list and `Stop` removes from it; `OnFrameEnd` drops those
 * whose source is gone or may not sound, passes current settings to the voices, renders the frame
 * when mixing to memory, and then drops the finished ones. Without an output the same bookkeeping
 * runs on silent voices, so game code sees sounds play and end.
 */
#include "Engine/Audio/AudioModule.h"

#include "Base/Log.h"
#include "Base/Math.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/Voice.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Saltwake::Engine {

namespace {

/// Less than a streamed voice keeps queued, so that a long virtual frame never runs one dry.
constexpr size_t FramesPerSlice = 2048;

void RegisterAudio() {
    RegisterComponent<AudioSource>("AudioSource");
    for (const char* extension : {".wav", ".ogg"})
        Assets::RegisterKind(extension, [](const AssetFile& file) { return New<AudioClip>(file.Path); });
    Assets::RegisterKind(".mixer.json", [](const AssetFile& file) { return New<AudioMixer>(file); });
}

std::unique_ptr<AudioOutput> OpenOutput(SoundMode mode) {
    // A null output is a normal state here: `Play` then creates silent voices only.
    if (mode == SoundMode::None) return nullptr;
    auto output = mode == SoundMode::Memory ? AudioOutput::OpenMemory() : AudioOutput::OpenSpeakers();
    if (!output) Log::Warning("No sound device could be opened, so the game runs silent");
    return output;
}

// Templates and clips write the source's fields directly, so the ranges are enforced once more.
VoiceSettings SettingsFor(const AudioSource& source, PlaybackKind kind, float volumeScale) {
    const AudioGroup* group = source.Group();
    // The clamp comes before the group's gain: volume 0.8 at scale 2 is cut from 1.6 to 1, and a
    // group above 0 decibels can still amplify that.
    return {.Gain = Math::Clamp01(source.Volume() * volumeScale) * (group ? group->Gain() : 1),
            .Pan = Math::Clamp(source.Pan(), -1, 1),
            .Cutoff = group ? group->Cutoff() : AudioMixer::OpenCutoff,
            .Loop = kind == PlaybackKind::OwnClip && source.Loop()};
}

} // namespace

AudioModule::AudioModule(const ApplicationSettings& settings)
    : _output(OpenOutput(settings.Sound)), _mixesToMemory(_output && settings.Sound == SoundMode::Memory) {
    // Done in every sound mode, since scenes and assets that name audio must load even without an
    // output.
    RegisterAudio();
}

AudioModule::~AudioModule() = default;

void AudioModule::Play(AudioSource& source, const AudioClip& clip, PlaybackKind kind, float volumeScale) {
    // The limit counts every playback in the list, silent ones included. Those beyond it are still
    // tracked, so `IsPlaying` and `Stop` treat them alike.
    const bool isAudible = _output && _playbacks.size() < MostAudibleVoices;
    _playbacks.push_back({&source, kind, volumeScale, clip.Name(),
                          isAudible ? Voice::CreateAudible(clip) : Voice::CreateSilent(clip)});
}

void AudioModule::Stop(const AudioSource& source, PlaybackKind kind) {
    std::erase_if(_playbacks, [&](const Playback& playback) {
        return playback.Source == &source && playback.Kind == kind;
    });
}

bool AudioModule::IsPlaying(const AudioSource& source) const {
    return std::ranges::any_of(_playbacks,
                               [&](const Playback& playback) { return playback.Source == &source; });
}

bool AudioModule::IsPlaying(const AudioSource& source, std::string_view clipName) const {
    return std::ranges::any_of(_playbacks, [&](const Playback& playback) {
        return playback.Source == &source && playback.ClipName == clipName;
    });
}

void AudioModule::OnFrameEnd() {
    // Must come first, because `UpdateVoices` dereferences every source without a check.
    std::erase_if(_playbacks,
                  [](const Playback& playback) { return !playback.Source || !playback.Source->CanSound(); });
    UpdateVoices(Time::DeltaTime());
    if (_mixesToMemory) MixToMemory(Time::DeltaTime());
    // Comes after the update and the mix, so a voice that ends in this frame is dropped in the
    // same frame.
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.Sound->IsFinished(); });
}

void AudioModule::UpdateVoices(float seconds) {
    for (const Playback& playback : _playbacks)
        playback.Sound->Update(SettingsFor(*playback.Source, playback.Kind, playback.VolumeScale), seconds);
}

void AudioModule::MixToMemory(float seconds) {
    // The fraction of a frame is carried over, so rounding does not add up to drift. With 5000.6
    // frames due, the loop renders 2048, 2048 and 904, and leaves 0.6 for the next call.
    _framesDue += static_cast<double>(seconds) * AudioOutput::MemorySampleRate;
    bool isFirstSlice = true;
    while (const size_t frames = std::min(static_cast<size_t>(_framesDue), FramesPerSlice)) {
        // The voices were brought up to date for the first slice; each later one may need more queued.
        if (!std::exchange(isFirstSlice, false)) UpdateVoices(0);
        _slice.resize(frames * AudioOutput::MemoryChannels);
        _output->Render(_slice);
        if (_keepsMix) _mix.insert(_mix.end(), _slice.begin(), _slice.end());
        _framesDue -= static_cast<double>(frames);
    }
    constexpr size_t MostSamples =
        SecondsKeptInMemory * AudioOutput::MemorySampleRate * AudioOutput::MemoryChannels;
    // Drops the oldest samples, so the mix stays bounded if nobody takes it. Erasing at the front
    // of a deque does not move the rest.
    if (_mix.size() > MostSamples) _mix.erase(_mix.begin(), _mix.end() - MostSamples);
}

std::vector<float> AudioModule::TakeMix() {
    // From here on `MixToMemory` stores what it renders. Each call hands over what was gathered
    // since the one before, up to the limit kept there.
    _keepsMix = true;
    const std::deque<float> mix = std::exchange(_mix, {});
    return {mix.begin(), mix.end()};
}

} // namespace Saltwake::Engine
