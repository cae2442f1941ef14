/*
 * Turns pointer events into held and hovered flags and a release time, and works out the button's
 * look from them at each listing and painting. Enter tints and sinks the context that the objects
 * below inherit, and Paint then draws the face and the hover light. DrawList asks IsSteady whether
 * it may keep what was painted, so the answer must be no while Depth is still changing.
 */
#include "Engine/UI/Button.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/UI/UIPainter.h"

namespace Saltwake::Engine {

namespace {

constexpr float RiseSeconds = 0.12f;
constexpr Color HoverLight{1, 1, 1, 0.16f};

} // namespace

Button::Button() = default;
Button::~Button() = default;

void Button::SetSelected(bool isSelected) {
    if (isSelected != _isSelected) MarkChanged();
    _isSelected = isSelected;
    // Runs even when the flag stays the same, because OnLoaded passes the loaded value back in to
    // bring the mark in line.
    if (_selectedMark) _selectedMark->SetActive(isSelected);
}

void Button::Click() {
    if (IsActiveAndEnabled() && _isInteractable) Clicked();
}

bool Button::LooksDisabled() const {
    return _transition == ButtonTransition::Animated && !_isInteractable && !_isSelected;
}

float Button::Depth() const {
    if (!Reacts()) return 0;
    // 0.03 s after a release the depth is 1 - 0.03 / 0.12 = 0.75. The initial release time of
    // minus infinity clamps to a depth of 0, so a new button starts at rest.
    return _isHeld ? 1 : 1 - Math::Clamp01((Time::Now() - _releaseTime) / RiseSeconds);
}

bool Button::IsSteady() const {
    return !Reacts() || _isHeld || Time::Now() - _releaseTime >= RiseSeconds;
}

void Button::Enter(UIContext& context) {
    // A selected button gets neither tint, since LooksDisabled is false for it.
    if (LooksDisabled()) context.Tint = context.Tint * _look.DisabledTint;
    else if (!_isSelected) context.Tint = context.Tint * _look.UnselectedTint;

    if (const float depth = Depth(); depth > 0) {
        context.Tint = context.Tint * Math::Lerp(Color::White(), _look.PressedTint, depth);
        context.Nudge -= GetSceneObject().WorldTransform().AxisY * (_look.Travel * depth);
    }
}

void Button::Paint(UIPainter& painter) {
    const Sprite* face = _isSelected ? _look.Selected : LooksDisabled() ? _look.Disabled : nullptr;
    if (!face) face = _look.Normal;
    if (!face) return;
    painter.DrawSprite(*face, GetRect().Area(), Color::White());
    if (_isHovered && Reacts() && !_isHeld) {
        painter.SetAdditive();
        painter.DrawSprite(*face, GetRect().Area(), HoverLight);
    }
}

bool Button::Takes(PointerEventKind kind) const {
    using enum PointerEventKind;
    return kind == Down || kind == Up || kind == Click || kind == Enter || kind == Exit;
}

void Button::OnPointer(PointerEventKind kind, const PointerEvent&) {
    MarkChanged();
    switch (kind) {
    case PointerEventKind::Down: _isHeld = true; break;
    case PointerEventKind::Up:
        // An Up with no Down before it must not start a rise.
        if (std::exchange(_isHeld, false)) _releaseTime = Time::Now();
        break;
    case PointerEventKind::Click: Click(); break;
    case PointerEventKind::Enter: _isHovered = true; break;
    case PointerEventKind::Exit: _isHovered = false; break;
    default: break;
    }
}

void Button::Describe(Fields& fields) {
    _look.Describe(fields);
    fields.Optional("Interactable", _isInteractable);
    fields.Optional("Selected", _isSelected);
    fields.Optional("SelectedMark", _selectedMark);
    fields.Optional("Transition", _transition);
}

void Button::OnElementDisabled() {
    // The release time stays as it was, so letting go this way starts no rise.
    _isHeld = _isHovered = false;
}

} // namespace Saltwake::Engine
