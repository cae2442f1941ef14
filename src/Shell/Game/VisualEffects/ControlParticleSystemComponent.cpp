/*
 * Runs one particle effect by switching its whole object on and off. A stop halts the emitter but
 * leaves the object active, and sets a countdown that OnUpdate runs down until Hide switches the
 * object off and ends any pinning. A start in the meantime cancels that countdown.
 */
#include "Shell/Game/VisualEffects/ControlParticleSystemComponent.h"

#include "Engine/Render/ParticleEmitter.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

namespace Saltwake::Game {

ParticleEmitter* ControlParticleSystemComponent::ParticleSystem() const {
    return _emitter ? _emitter.Get() : GetSceneObject().GetComponent<ParticleEmitter>();
}

void ControlParticleSystemComponent::SetParticleSystem(ParticleEmitter* emitter) {
    _emitter = emitter;
}

SceneObject* ControlParticleSystemComponent::FollowTo() const {
    return _followTo;
}

void ControlParticleSystemComponent::SetFollowTo(SceneObject* target) {
    _followTo = target;
}

void ControlParticleSystemComponent::StartParticleSystem() {
    // Must come before SetActive, which may run OnCreate; with the flag still false, OnCreate
    // would hide the object again.
    _wasStarted = true;
    GetSceneObject().SetActive(true);
    Deref(ParticleSystem()).Play();
    _secondsToHide = -1;
}

void ControlParticleSystemComponent::StopParticleSystem() {
    if (!GetSceneObject().IsActive()) return;
    Deref(ParticleSystem()).Stop();
    _secondsToHide = _timeOut;
}

void ControlParticleSystemComponent::SetGlobalPosition(Vector3 position, SceneObject* parent, bool yOnly) {
    _yOnly = yOnly;
    _useGlobal = true;
    _parent = parent;
    _globalPosition = position;
    GetSceneObject().SetPosition(position);
    // Without a parent the effect no longer moves with one. A height-only pin stays attached, and
    // OnUpdate restores its y in each frame.
    if (!yOnly) GetSceneObject().SetParent(nullptr);
}

void ControlParticleSystemComponent::Describe(Fields& fields) {
    fields.Optional("timeOut", _timeOut);
    fields.Optional("AutoDestroy", _autoDestroy);
}

void ControlParticleSystemComponent::OnCreate() {
    // An effect that is inactive in its template is created by its first start, which must not be lost.
    if (!_wasStarted) GetSceneObject().SetActive(false);
}

void ControlParticleSystemComponent::OnUpdate() {
    SceneObject& object = GetSceneObject();
    if (_autoDestroy > 0) {
        _autoDestroy -= Time::DeltaTime();
        // A copy taken from its template goes back to be taken again.
        if (_autoDestroy <= 0) return PutBack(object);
    }
    if (_useGlobal && _yOnly)
        object.SetPosition({object.Position().x, _globalPosition.y, object.Position().z});
    if (_secondsToHide >= 0) {
        _secondsToHide -= Time::DeltaTime();
        if (_secondsToHide <= 0) Hide();
    }
    // Comes last, so a followed target overrides a pinned height.
    if (_followTo) object.SetPosition(_followTo->Position());
}

void ControlParticleSystemComponent::Hide() {
    SceneObject& object = GetSceneObject();
    // An object that still has a parent, as after a height-only pin, is left where it is; a
    // detached one returns to the origin of _parent.
    if (std::exchange(_useGlobal, false) && !object.Parent()) {
        object.SetParent(_parent);
        object.SetLocalPosition({0, 0, 0});
    }
    object.SetActive(false);
    _secondsToHide = -1;
    _yOnly = false;
}

} // namespace Saltwake::Game
