/*
 * Keeps the settings of one source and turns its calls into requests to `AudioModule`, which holds
 * the actual playbacks. Requests name this source and a kind, so the own clip can be stopped
 * without touching one-shots. Setters for volume and pan only store a clamped value; enabling and
 * disabling go through the same `Play` and `Stop` as callers do.
 */
#include "Engine/Audio/AudioSource.h"

#include "Base/Math.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("Clip", _clip);
    fields.Optional("Group", _group);
    fields.Optional("Volume", _volume);
    fields.Optional("Pan", _pan);
    fields.Optional("Loop", _loop);
    fields.Optional("PlayOnEnable", _playOnEnable);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing undisturbed.
    if (clip == _clip) return;
    AudioModule::Instance().Stop(*this, PlaybackKind::OwnClip);
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = Math::Clamp01(volume);
}

void AudioSource::SetPan(float pan) {
    _pan = Math::Clamp(pan, -1, 1);
}

void AudioSource::Play() {
    AudioModule& audio = AudioModule::Instance();
    // Stopping comes before the check, so a call without a clip, or while the source cannot sound,
    // still ends the earlier playing.
    audio.Stop(*this, PlaybackKind::OwnClip);
    if (_clip && CanSound()) audio.Play(*this, *_clip, PlaybackKind::OwnClip, 1);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    // Nothing is stopped first, so one-shots may overlap.
    if (clip && CanSound()) AudioModule::Instance().Play(*this, *clip, PlaybackKind::OneShot, volumeScale);
}

void AudioSource::Stop() {
    AudioModule::Instance().Stop(*this, PlaybackKind::OwnClip);
    AudioModule::Instance().Stop(*this, PlaybackKind::OneShot);
}

bool AudioSource::IsPlaying() const {
    return AudioModule::Instance().IsPlaying(*this);
}

// True a moment before OnEnable, so that a neighbour can start a sound while it is being created.
bool AudioSource::CanSound() const {
    return IsEnabled() && !IsDoomed() && GetSceneObject().IsActiveInHierarchy();
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

} // namespace Saltwake::Engine
