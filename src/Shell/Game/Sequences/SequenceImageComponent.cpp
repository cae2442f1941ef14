/*
 * Fades one picture of a comic in and out, slides it into place and shifts it by parallax. Init
 * records the resting place; after that Show and Hide only switch the state, and Tick moves
 * _progress between 0 and ProgressTime and derives alpha and slide from it. Bound reports the
 * picture's edges, from which the player decides on the next Show or Hide.
 */
#include "Shell/Game/Sequences/SequenceImageComponent.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/WorldText.h"

namespace Saltwake::Game {
namespace {

// Stands for both edges of a picture without a sprite, which puts it outside any narrower band
// around the origin.
constexpr float NeverInView = 10000;
constexpr std::array<std::string_view, 5> ParticleGroupFields{"ps0", "ps1", "ps2", "ps3", "ps4"};

} // namespace

float SequenceImageComponent::HalfWidthOf(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.GetSprite();
    return sprite ? renderer.GetSceneObject().LocalScale().x * sprite->LocalBounds().Width() * 0.5f : 0;
}

SequenceImageComponent::SequenceImageComponent() = default;
SequenceImageComponent::~SequenceImageComponent() = default;

void SequenceImageComponent::Describe(Fields& fields) {
    fields.Optional("up", _up);
    fields.Optional("down", _down);
    fields.Optional("left", _left);
    fields.Optional("right", _right);
    fields.Optional("master", _master);
    fields.Optional("slaves", _slaves);
    fields.Optional("showLinkTime", _showLinkTime);
    fields.Optional("hideLinkTime", _hideLinkTime);
    fields.Optional("playOnShow", _playOnShow);
    fields.Optional("shaftsColor", _shaftsColor);
    fields.Optional("psAlphaMod", _psAlphaMod);
    // The default {true} of _particleGroups sets the first flag alone, so a picture that names no
    // group asks for group 0.
    for (size_t group = 0; group < _particleGroups.size(); ++group)
        fields.Optional(ParticleGroupFields[group], _particleGroups[group]);
    fields.Optional("parallax", _parallax);
    fields.Optional("parallaxY", _parallaxY);
    fields.Optional("offsetY", _offsetY);
}

void SequenceImageComponent::Init() {
    const SceneObject& object = GetSceneObject();
    _localStartPosition = object.LocalPosition();
    _globalStartX = object.Position().x;
    _sr = object.GetComponent<SpriteRenderer>();
    _text = object.GetComponentInChildren<WorldText>(true);
    SetAlpha(0);
    for (ParticleEmitter* emitter : object.GetComponentsInChildren<ParticleEmitter>(true)) {
        emitter->GetSceneObject().SetLayer(Layers::Find("UI"));
        _pss.emplace_back(emitter);
    }
    for (SequenceImageComponent* slave : _slaves) {
        // A picture listed as its own slave is skipped: as its own host, it would make Bound call
        // itself without end.
        if (slave && slave != this) slave->_host = this;
    }
}

// With the default link time of 0.5 a slave is refused until its master is 0.2 s into its 0.4 s
// fade. A refusal changes nothing, so the call can simply be repeated. The slide is used only from
// a progress of 0; a picture caught while fading out gets none.
void SequenceImageComponent::Show() {
    if (IsShowed() || (_master && _master->Progress01() < _showLinkTime)) return;
    _state = State::ShowState;
    if (!_playOnShow.empty()) SoundPlayed(*this);
    _showOffset = Math::Approximately(_progress, 0) ? SlideDirection() : Vector2();
    GetSceneObject().SetActive(true);
}

void SequenceImageComponent::Hide() {
    if (!_master || _master->Progress01() <= _hideLinkTime) _state = State::HideState;
}

void SequenceImageComponent::Tick(Vector3 cameraPosition) {
    if (!GetSceneObject().IsActive()) return;
    if (IsShowed()) _progress = std::min(_progress + Time::DeltaTime(), ProgressTime);
    if (_state == State::HideState) _progress -= Time::DeltaTime();
    // The object is switched off only once the fade has run out, and the early return above then
    // skips it until Show activates it again.
    if (_progress < 0) {
        _progress = 0;
        _currentShowOffset = {};
        GetSceneObject().SetActive(false);
    }
    SetAlpha(Progress01());
    if (IsShowed()) Place(cameraPosition.x);
}

// Each call starts from _localStartPosition, so slide and parallax are not added up over the
// frames. With a parallax of 0.1, a picture 5 units right of the camera is drawn 0.5 further left.
void SequenceImageComponent::Place(float cameraX) {
    _currentShowOffset = _showOffset * (1 - Progress01());
    const float fromCamera = GetSceneObject().Position().x - cameraX;
    Vector2 position = _currentShowOffset + _localStartPosition;
    position.x -= _parallax * fromCamera;
    if (!Math::Approximately(_parallaxY, 0)) {
        _showOffset.y = 0;
        position.y += _offsetY - fromCamera * _parallaxY;
    }
    GetSceneObject().SetLocalPosition({position, 0});
}

void SequenceImageComponent::SetPsAlpha(float alpha) {
    if (_psAlphaMod < 0) return;
    for (ParticleEmitter* emitter : _pss) {
        if (emitter) emitter->Settings().StartColor.a = Math::Clamp01(_psAlphaMod * alpha);
    }
}

// The remaining slide is taken out, so a picture still sliding in is judged by the place it is
// heading for. While it is shown, the half width shrinks by the parallax share of the way it has
// moved left since Init.
float SequenceImageComponent::Bound(float side) const {
    if (_host) return _host->Bound(side);
    if (!_sr) return NeverInView;
    const float x = GetSceneObject().Position().x;
    const float parallaxShift = IsShowed() ? (_globalStartX - x) * _parallax : 0;
    return x + side * (HalfWidthOf(*_sr) - parallaxShift) - _currentShowOffset.x;
}

// If several sides are set, the first in this order wins; with none the picture fades in on the
// spot.
Vector2 SequenceImageComponent::SlideDirection() const {
    if (_up) return {0, 1};
    if (_down) return {0, -1};
    if (_left) return {-1, 0};
    return {_right ? 1 : 0, 0};
}

void SequenceImageComponent::SetAlpha(float alpha) {
    if (_sr) _sr->SetColor(_sr->GetColor().WithAlpha(alpha));
    if (_text) _text->SetColor(_text->GetColor().WithAlpha(alpha));
}

} // namespace Saltwake::Game
