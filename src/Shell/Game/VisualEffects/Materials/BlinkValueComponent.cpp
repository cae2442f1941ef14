/*
 * Starts a blink when enabled by turning on the driver's runtime flag, then has each late update
 * set a linear mix on the way back to the value read at creation.
 */
#include "Shell/Game/VisualEffects/Materials/BlinkValueComponent.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

namespace Saltwake::Game {

void BlinkValueComponent::Describe(Fields& fields) {
    fields.Optional("startValue", _startValue);
    fields.Optional("time", _time);
}

void BlinkValueComponent::OnCreate() {
    _driver = GetSceneObject().GetComponent<MaterialInstanceComponent>();
    _targetValue = _driver->Value();
}

void BlinkValueComponent::OnEnable() {
    _phase = Phase::Blinking;
    _elapsed = 0;
    _driver->SetRuntime(true);
}

void BlinkValueComponent::OnLateUpdate() {
    // The final value was set in the update before. The flag goes off only now, so the driver has
    // written that value whichever of the two updates first.
    if (_phase == Phase::Settling) Rest();
    if (_phase != Phase::Blinking) return;
    _elapsed += Time::DeltaTime();
    // A time of 0 settles in the first update, before anything divides by it.
    if (_elapsed >= _time) _phase = Phase::Settling;
    _driver->SetValue(_phase == Phase::Settling ? _targetValue
                                                : Math::Lerp(_startValue, _targetValue, _elapsed / _time));
}

void BlinkValueComponent::Rest() {
    _phase = Phase::Resting;
    if (_driver) _driver->SetRuntime(false);
}

} // namespace Saltwake::Game
