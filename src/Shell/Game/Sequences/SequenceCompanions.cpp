/*
 * Supports a comic with fading ambience, a two-colour backdrop sized to the camera and a finger
 * that hints at a swipe. The sound component moves on when its Tick is called and the backdrop
 * when it is refreshed, while the finger runs on its own updates. The finger waits, then repeats
 * strokes until ResetTime hides it and starts the wait again.
 */
#include "Shell/Game/Sequences/SequenceCompanions.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Shell/Game/Audio/AudioMixerGroups.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"

namespace Saltwake::Game {
namespace {

constexpr float AmbientVolume = 0.4f;
constexpr float StrokePause = 0.5f;
constexpr float FingerFadeSpeed = 3;

} // namespace

void SequenceAmbientSoundComponent::Describe(Fields& fields) {
    fields.Optional("audioSourcesPlay", _audioSourcesPlay);
    fields.Optional("audioSourcesStop", _audioSourcesStop);
}

void SequenceAmbientSoundComponent::OnCreate() {
    if (!SequenceMainComponent::InGame()) return;
    for (const auto& source : _audioSourcesPlay) AudioMixerGroups::SetAmbience(*source);
    for (const auto& source : _audioSourcesStop) AudioMixerGroups::SetAmbience(*source);
}

void SequenceAmbientSoundComponent::Tick() {
    for (const auto& source : _audioSourcesPlay) {
        // A source that is not playing starts silent, so it fades in instead of breaking in.
        if (!source->IsPlaying()) {
            source->SetVolume(0);
            source->Play();
        }
        // Volume rises by 1 per second up to the cap, so a fade from silence takes 0.4 seconds.
        source->SetVolume(std::min(source->Volume() + Time::DeltaTime(), AmbientVolume));
    }
    for (const auto& source : _audioSourcesStop) {
        source->SetVolume(source->IsPlaying() ? source->Volume() - Time::DeltaTime() : 0);
        // The source stops only once the fade has brought it to exactly 0.
        if (source->Volume() == 0 && source->IsPlaying()) source->Stop();
    }
}

void SequenceBackScreenComponent::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("color1", color1);
}

void SequenceBackScreenComponent::SetCam(Camera* camera) {
    _camera = camera;
    if (IsActiveAndEnabled()) Refresh();
}

void SequenceBackScreenComponent::OnCreate() {
    _startColor = color;
    _startColor1 = color1;
    _renderer = GetSceneObject().GetComponent<SpriteRenderer>();
    _renderer->SetSharedMaterial(Material::Create("Custom/ColorBlending"));
}

void SequenceBackScreenComponent::Refresh() {
    const Ref<Material> material = _renderer->SharedMaterial();
    material->SetColor(ColorF, color);
    material->SetColor(ColorS, color1);
    // The colours are set even without a camera; only placing and sizing need one.
    if (!_camera) return;
    // The orthographic size is half the visible height: size 5 with an aspect of 1.6 gives a scale
    // of 16 by 10.
    const float height = 2 * _camera->OrthographicSize();
    GetSceneObject().SetPosition({Vector2(_camera->GetSceneObject().Position()), 0});
    GetSceneObject().SetLocalScale({height * _camera->Aspect(), height, 1});
}

void SequenceBackScreenColorComponent::Describe(Fields& fields) {
    fields.Optional("color", color);
    fields.Optional("color1", color1);
}

void SequencesFingerComponent::ResetTime() {
    // A stroke under way is not cut off: it keeps moving while the finger fades out.
    _waitedSeconds = 0;
    _show = false;
}

void SequencesFingerComponent::Describe(Fields& fields) {
    fields.Optional("fingerWaitTime", _fingerWaitTime);
    fields.Optional("fingerDistance", _fingerDistance);
    fields.Optional("fingerTime", _fingerTime);
}

void SequencesFingerComponent::OnCreate() {
    _rect = &UIRect::Of(GetSceneObject());
    _image = GetSceneObject().GetComponent<Image>();
    _startPosition = _rect->AnchoredPosition();
    SetAlpha(0);
}

void SequencesFingerComponent::OnUpdate() {
    // Once the wait is exceeded this block is skipped, so the stroke time is reset just once per
    // wait.
    if (_waitedSeconds <= _fingerWaitTime) {
        _waitedSeconds += Time::DeltaTime();
        if (_waitedSeconds > _fingerWaitTime) {
            _strokeSeconds = 0;
            _show = true;
        }
    }
    if (_show) _isMoving = true;
    if (_isMoving) Sweep();
    // At 3 per second, a fully visible finger fades out in a third of a second.
    if (!_show) SetAlpha(Math::MoveTowards(_image->GetColor().a, 0, FingerFadeSpeed * Time::DeltaTime()));
}

void SequencesFingerComponent::Sweep() {
    _strokeSeconds += Time::DeltaTime();
    if (_strokeSeconds <= 0) return;
    const float progress = _strokeSeconds / _fingerTime;
    if (progress >= 1) {
        _isMoving = false;
        // The negative time is the pause: Sweep returns early until it has climbed above 0, half a
        // second later.
        _strokeSeconds = -StrokePause;
    }
    // Fades in over the first 0.2 of the stroke and out over the last 0.3. Progress 0.1 gives 0.5,
    // 0.5 is clamped to 1, and 0.85 gives 0.5 again.
    if (_show) SetAlpha(Math::Clamp01(std::min(progress / 0.2f, 1 - (progress - 0.7f) / 0.3f)));
    _rect->SetAnchoredPosition({_startPosition.x + progress * _fingerDistance, _startPosition.y});
}

void SequencesFingerComponent::SetAlpha(float alpha) {
    _image->SetColor(Color::White().WithAlpha(alpha));
}

} // namespace Saltwake::Game
