/*
 * Drives input controls from touches. A button passes pointer events on as press and release,
 * while a stick reads the touches itself: OnLateUpdate claims one that has just begun, and
 * OnUpdate follows it by its id until it is over. The stick's vector changes only in Deflect,
 * which moves the knob and the control together.
 */
#include "Engine/UI/TouchControls.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/UISystem.h"

namespace Saltwake::Engine {

void TouchControl::SetControlPath(std::string path) {
    _control.reset();
    _path = std::move(path);
    // An empty path leaves no control, so users of Control() have to check for null.
    if (!_path.empty()) _control.emplace(_path);
}

void TouchControl::Describe(Fields& fields) {
    fields.Optional("Control", _path);
}

void TouchControl::OnElementDisabled() {
    if (_control) _control->Release();
}

void TouchButton::OnPointer(PointerEventKind kind, const PointerEvent&) {
    if (!Control()) return;
    if (kind == PointerEventKind::Down) Control()->Press();
    if (kind == PointerEventKind::Up) Control()->Release();
}

void TouchStick::Describe(Fields& fields) {
    TouchControl::Describe(fields);
    fields.Optional("Range", _range);
}

void TouchStick::OnLoaded() {
    TouchControl::OnLoaded();
    // Finger distances are divided by the range; the negation refuses NaN as well.
    if (!(_range > 0)) throw ContentError("the range must be above 0");
    _restPosition = GetRect().AnchoredPosition();
}

void TouchStick::OnUpdate() {
    if (!_finger) return;
    const auto touch = std::ranges::find(Input::Touches(), *_finger, &Touch::Id);
    if (touch != Input::Touches().end() && !touch->IsOver()) {
        // With a range of 50, a finger 30 away from its start gives a length of 0.6, and one 80
        // away gives 1.
        return Deflect(Math::ClampLength((InParent(touch->Position) - _origin) / _range, 1));
    }
    _finger.reset();
    Deflect({});
}

void TouchStick::OnLateUpdate() {
    // Takes the present deflection out again, so the area that accepts a touch stays put while the
    // knob moves.
    const Vector2 rest = Vector2(GetSceneObject().LocalPosition()) - _deflection * _range;
    const Bounds knob = GetRect().Area();
    for (const Touch& touch : Input::Touches()) {
        if (touch.Phase != TouchPhase::Began || UISystem::Instance().IsPressing(touch.Id)) continue;
        // Grown by the range on each side, so a touch may begin anywhere near where the knob can
        // go.
        if (!Bounds{knob.min - _range, knob.max + _range}.Contains(InParent(touch.Position) - rest)) continue;
        if (UISystem::Instance().IsCovered(GetRect(), touch.Position)) continue;
        _finger = touch.Id;
        // Movement counts from where the finger lands, so an off-centre touch does not jerk the
        // stick.
        _origin = InParent(touch.Position);
        return Deflect({});
    }
}

void TouchStick::OnElementDisabled() {
    _finger.reset();
    Deflect({});
    TouchControl::OnElementDisabled();
}

void TouchStick::Deflect(Vector2 deflection) {
    // An unchanged deflection stops here, so clearing a stick at rest leaves the knob and the
    // control alone.
    if (std::exchange(_deflection, deflection) == deflection) return;
    GetRect().SetAnchoredPosition(_restPosition + deflection * _range);
    if (Control()) Control()->SetVector(deflection);
}

Vector2 TouchStick::InParent(Vector2 screenPoint) const {
    return Deref(GetRect().Parent()).WorldToLocal(screenPoint);
}

} // namespace Saltwake::Engine
