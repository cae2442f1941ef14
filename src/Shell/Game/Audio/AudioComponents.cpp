/*
 * Scene components that turn what happens to an object into sound. The interface ones share
 * UISoundComponent::Play, which hands clip, volume and cooldown to the AudioSourcePool, while
 * PlayOneShotComponent calls the pool with a volume of its own and the fader drives the
 * AudioSource beside it. Each Describe ties the names of stored data to fields, and
 * RegisterAudioComponents makes the types known by name, so both sets of strings must match the
 * data.
 */
#include "Shell/Game/Audio/AudioComponents.h"

#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Button.h"
#include "Shell/Game/Audio/AudioSetMusicComponent.h"
#include "Shell/Game/Audio/AudioSourcePool.h"

namespace Saltwake::Game {

void UISoundComponent::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("cooldown", _cooldown);
    fields.Optional("UseClipLengthAsCooldown", _useClipLengthAsCooldown);
    fields.Optional("volume", _volume);
}

void UISoundComponent::Play(const Ref<AudioClip>& clip) const {
    // The check comes first because Length() is read from the clip. With UseClipLengthAsCooldown a
    // clip of 2 seconds bars its name for 2 seconds, and "cooldown" is ignored.
    if (clip)
        AudioSourcePool::Instance().Play(clip, _volume,
                                         _useClipLengthAsCooldown ? clip->Length() : _cooldown);
}

void AudioButtonUIComponent::Describe(Fields& fields) {
    UISoundComponent::Describe(fields);
    fields.Optional("useParentAudioComponent", _useParentAudioComponent);
}

void AudioButtonUIComponent::OnCreate() {
    // Chosen once, so a later change of the parent's Clip does not reach this button.
    _clickClip = _useParentAudioComponent
                     ? Deref(GetSceneObject().GetComponentInParent<ParentAudioComponent>()).Clip
                     : _clip;
    _button = GetSceneObject().GetComponent<Button>();
    _button->Clicked.Add({this, &AudioButtonUIComponent::OnClick});
}

void AudioButtonUIComponent::OnDestroy() {
    // The reference is weak, so the button may already be gone when this runs.
    if (_button) _button->Clicked.Remove({this, &AudioButtonUIComponent::OnClick});
}

void ParentAudioComponent::Describe(Fields& fields) {
    fields.Optional("clip", Clip);
}

void AudioUIComponent::Describe(Fields& fields) {
    UISoundComponent::Describe(fields);
    fields.Optional("closeClip", _closeClip);
}

void PlayOneShotComponent::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("overrideVolume", _overrideVolume);
}

void PlayOneShotComponent::OnStart() {
    Play();
    // Set after the first sound, so an enabling that comes before OnStart stays silent and the
    // first showing is not heard twice.
    _afterStart = true;
}

void PlayOneShotComponent::OnEnable() {
    if (_afterStart && _playOnEnable) Play();
}

void PlayOneShotComponent::Play() const {
    // An override of 0 or less leaves the volume to the distance from the main camera: 15 units
    // away gives 0.25.
    const float volume = _overrideVolume > 0
                             ? _overrideVolume
                             : AudioSourcePool::CalcSfxVolumeWithCamera(GetSceneObject().Position());
    AudioSourcePool::Instance().Play(_clip, volume);
}

void AudioSourceFaderComponent::Describe(Fields& fields) {
    fields.Optional("from", From);
    fields.Optional("to", To);
    fields.Optional("time", Duration);
}

void AudioSourceFaderComponent::OnCreate() {
    _audioSource = GetSceneObject().GetComponent<AudioSource>();
    _audioSource->SetVolume(From);
}

void AudioSourceFaderComponent::OnUpdate() {
    _elapsedTime += Time::DeltaTime();
    // With From 0, To 1 and Duration 2, half a second in gives a volume of 0.25.
    if (_audioSource) _audioSource->SetVolume(Math::Lerp(From, To, _elapsedTime / Duration));
    if (_elapsedTime >= Duration) Destroy();
}

void RegisterAudioComponents() {
    RegisterComponent<AudioSetMusicComponent>("AudioSetMusicComponent");
    RegisterComponent<AudioButtonUIComponent>("AudioButtonUIComponent");
    RegisterComponent<ParentAudioComponent>("ParentAudioComponent");
    RegisterComponent<AudioUIComponent>("AudioUIComponent");
    RegisterComponent<PlayOneShotComponent>("PlayOneShotComponent");
    RegisterComponent<AudioSourceFaderComponent>("AudioSourceFaderComponent");
}

} // namespace Saltwake::Game
