/*
 * Plays sound effects on a fixed set of sources, made in OnCreate. Get moves a source from _free
 * to _used, and OnUpdate moves it back once it is silent, so each source is in exactly one of the
 * two lists. Play adds the limits on volume and repetition, and the Calc functions supply volumes
 * that fall with distance.
 */
#include "Shell/Game/Audio/AudioSourcePool.h"

#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Audio/ConstantsScene.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GlobalEvents.h"

namespace Saltwake::Game {
namespace {

constexpr float QuietestVolume = 0.05f;

ApplicationStatic<Weak<AudioSourcePool>> instance;

} // namespace

AudioSourcePool& AudioSourcePool::Instance() {
    if (!*instance)
        *instance = &ConstantsScene::CreateObject("AudioSourcePool")->AddComponent<AudioSourcePool>();
    return **instance;
}

float AudioSourcePool::CalcSfxVolume(Vector2 first, Vector2 second) {
    // At 15 units the nearness is 0.5 and the volume 0.25. At 24 units the volume is 0.04, which
    // Play turns away as too quiet.
    const float nearness = Math::Clamp01(1 - glm::distance(first, second) / MaxDistance);
    return nearness < QuietestVolume ? 0 : nearness * nearness;
}

float AudioSourcePool::CalcSfxVolumeWithCamera(Vector2 position, float k) {
    const Camera* camera = CameraHelper::Find(CameraHelper::Main);
    const float volume = camera ? CalcSfxVolume(camera->GetSceneObject().Position(), position) : 1;
    // With a volume of 0.25, a k of 2 gives 0.5 * 2 = 1, and a k of 0.5 gives 0.125 * 0.5 =
    // 0.0625.
    return Math::Clamp01(volume * k) * k;
}

void AudioSourcePool::OnCreate() {
    GEvent::Attach(GlobalEvents::Restart, {this, &AudioSourcePool::Restart}, nullptr, /*global=*/true);
    for (int index = 0; index < MaxSources; ++index) {
        _free.emplace_back(
            &AudioMixerGroups::SetSFX(ConstantsScene::CreateSource(fmt::format("AP-{0}", index))));
    }
}

void AudioSourcePool::OnDestroy() {
    GEvent::Detach(GlobalEvents::Restart, {this, &AudioSourcePool::Restart}, /*global=*/true);
}

AudioSource* AudioSourcePool::Get() {
    if (_free.empty()) return nullptr;
    // Taken from the front while returned sources join the back, so the one that has been free
    // longest goes first.
    _used.push_back(std::move(_free.front()));
    _free.erase(_free.begin());
    return _used.back();
}

void AudioSourcePool::Play(const Ref<AudioClip>& clip, float volume, float cooldown) {
    if (volume < QuietestVolume || !clip) return;
    AudioSource* source = Get();
    if (!source) return;
    const auto barred = _cooldowns.find(clip->Name());
    if (barred != _cooldowns.end() && barred->second > Time::PreciseNow()) return;

    source->SetVolume(volume);
    source->PlayOneShot(clip);
    if (cooldown > 0) _cooldowns[clip->Name()] = Time::PreciseNow() + cooldown;
}

void AudioSourcePool::OnUpdate() {
    // Runs backwards so that erasing is harmless to the walk: erase returns the place after the
    // removed source, and the next step down lands on one not yet seen.
    for (auto source = _used.end(); source != _used.begin();) {
        if ((*--source)->IsPlaying()) continue;
        _free.push_back(std::move(*source));
        source = _used.erase(source);
    }
}

void AudioSourcePool::Restart() {
    // The stopped sources stay in _used, and the next OnUpdate finds them silent and frees them.
    for (AudioSource* source : _used) {
        source->Stop();
        source->SetClip(nullptr);
    }
}

} // namespace Saltwake::Game
