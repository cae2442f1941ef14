/*
 * Turns a pointer's place along the track into a value from 0 to 1 and shows that value through
 * the fill and the knob. Pointer events and code go through SetValue, which adds the signal to
 * what SetValueSilently does; loading and field edits use the silent one.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIContext.h"

namespace Saltwake::Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after clamping, so setting 1.5 on a slider that is at 1 raises nothing.
    if (_value != before) Changed(_value);
}

void Slider::SetValueSilently(float value) {
    _value = Math::Clamp01(value);
    if (_fill) _fill->SetFillAmount(_value);
    // Both horizontal anchors go to the value: at 0.25 the knob sits a quarter of the way across
    // its parent.
    if (_knob) _knob->SetAnchors({_value, _knob->AnchorMin().y}, {_value, _knob->AnchorMax().y});
}

void Slider::Enter(UIContext& context) {
    if (!_isInteractable) context.Tint = context.Tint * ButtonLook().DisabledTint;
}

void Slider::OnPointer(PointerEventKind kind, const PointerEvent& event) {
    if (!_isInteractable || (kind != PointerEventKind::Down && kind != PointerEventKind::Drag)) return;
    // The knob's anchors refer to its parent, so the pointer is measured against that same span.
    const UIRect& track = _knob ? Deref(_knob->Parent()) : GetRect();
    SetValue(Math::InverseLerp(track.Area().min.x, track.Area().max.x, track.WorldToLocal(event.Position).x));
}

void Slider::Describe(Fields& fields) {
    fields.Optional("Value", _value);
    fields.Optional("Interactable", _isInteractable);
    fields.Optional("Fill", _fill);
    fields.Optional("Knob", _knob);
}

} // namespace Saltwake::Engine
