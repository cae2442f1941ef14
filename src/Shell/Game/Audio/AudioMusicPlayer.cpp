/*
 * Cross-fades music between two looping sources. Play swaps their roles and starts the new clip at
 * volume 0, and OnUpdate then raises the one and lowers the other frame by frame until both have
 * arrived. _currentIdx names the source that plays or rises, and the other is always 1 -
 * _currentIdx. Both sources are made in OnCreate and held weakly.
 */
#include "Shell/Game/Audio/AudioMusicPlayer.h"

#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Audio/ConstantsScene.h"
#include "Shell/Game/Common/GlobalEvents.h"

namespace Saltwake::Game {
namespace {

// At or below this the outgoing track counts as silent and gives up its clip.
constexpr float SilentVolume = 0.01f;

ApplicationStatic<Weak<AudioMusicPlayer>> instance;

} // namespace

AudioMusicPlayer& AudioMusicPlayer::Instance() {
    if (!*instance)
        *instance = &ConstantsScene::CreateObject("AudioMusicPlayer")->AddComponent<AudioMusicPlayer>();
    return **instance;
}

void AudioMusicPlayer::OnCreate() {
    GEvent::Attach(GlobalEvents::Restart, {this, &AudioMusicPlayer::Restart}, nullptr, /*global=*/true);
    for (size_t index = 0; index < _audioSources.size(); ++index) {
        AudioSource& source =
            AudioMixerGroups::SetMusic(ConstantsScene::CreateSource(fmt::format("MUSIC-{0}", index)));
        source.SetVolume(0);
        source.SetLoop(true);
        _audioSources[index] = &source;
    }
}

void AudioMusicPlayer::OnDestroy() {
    GEvent::Detach(GlobalEvents::Restart, {this, &AudioMusicPlayer::Restart}, /*global=*/true);
}

void AudioMusicPlayer::Play(const Ref<AudioClip>& clip, float volume, float time) {
    const AudioSource* previous = _audioSources[_currentIdx];
    // With no clip asked for and none on the current source there is nothing to fade. The first
    // test covers a source that no longer exists.
    if (!previous || (!clip && !previous->Clip())) return;
    _maxVolume = Math::Clamp01(volume);
    // Finite for a time of 0 too, so that a frame of no length cannot make a volume NaN.
    _timeK = time > 0 ? 1 / time : std::numeric_limits<float>::max();
    // The source that was current now fades out. A call in the middle of a fade takes back the
    // source still fading, so the older track is cut off.
    _currentIdx = 1 - _currentIdx;

    AudioSource& active = *_audioSources[_currentIdx];
    active.SetClip(clip);
    active.SetVolume(0);
    active.Play();
    _change = true;
}

const Ref<AudioClip>& AudioMusicPlayer::CurrentClip() const {
    // Static because the method returns a reference, which must outlive the call.
    static const Ref<AudioClip> none;
    const AudioSource* active = _audioSources[_currentIdx];
    return active ? active->Clip() : none;
}

void AudioMusicPlayer::OnUpdate() {
    if (!_change) return;
    AudioSource& active = *_audioSources[_currentIdx];
    AudioSource& fading = *_audioSources[1 - _currentIdx];
    // A time of 2 gives a _timeK of 0.5, so a frame of 0.1 seconds moves each volume by 0.05.
    const float step = Time::DeltaTime() * _timeK;
    active.SetVolume(Math::Clamp(active.Volume() + step, 0, _maxVolume));
    fading.SetVolume(Math::Clamp(fading.Volume() - step, 0, _maxVolume));
    if (fading.Volume() > SilentVolume) return;
    fading.SetClip(nullptr);
    // A rise to a higher volume can outlast the fade-out, so the updates go on until the new track
    // is at its full volume too.
    if (active.Volume() >= _maxVolume) _change = false;
}

void AudioMusicPlayer::Restart() {
    for (AudioSource* source : _audioSources) {
        if (source) source->SetClip(nullptr);
    }
    _currentIdx = 0;
}

} // namespace Saltwake::Game
