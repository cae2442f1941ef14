/*
 * Polls the input control behind a touch button and fires an animator trigger when its pressed
 * state changes. The control is looked up anew on each enable, and without one the update does
 * nothing.
 */
#include "World/Game.World/UI/Hud/OnScreenButtonAnimatorComponent.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/TouchControls.h"

namespace Saltwake::World {

void OnScreenButtonAnimatorComponent::Describe(Fields& fields) {
    fields.Optional("Normal", normal);
    fields.Optional("Pressed", pressed);
}

void OnScreenButtonAnimatorComponent::OnCreate() {
    _onScreenButton = GetSceneObject().GetComponent<TouchButton>();
    _animator = GetSceneObject().GetComponent<Animator>();
    // Matches the initial _isPressed of false, so the first press counts as a change.
    if (_animator) _animator->SetTrigger(normal);
}

void OnScreenButtonAnimatorComponent::OnEnable() {
    _control.reset();
    if (_onScreenButton) _control = InputControl::Find(_onScreenButton->ControlPath());
}

void OnScreenButtonAnimatorComponent::OnUpdate() {
    if (!_control) return;
    const bool isPressed = _control->IsPressed();
    // A held button must not fire its trigger again every frame.
    if (isPressed == _isPressed) return;
    _isPressed = isPressed;
    if (_animator) _animator->SetTrigger(isPressed ? pressed : normal);
}

} // namespace Saltwake::World
