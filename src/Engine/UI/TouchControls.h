#pragma once

#include "Engine/Input/VirtualControl.h"
#include "Engine/UI/UIElement.h"

namespace Saltwake::Engine {

/// A widget that stands in for a key, a gamepad's button or a stick. It lets go when it is disabled.
class TouchControl : public UIElement {
public:
    /// As `VirtualControl` takes it: "Keyboard/1", "Gamepad/South", "Gamepad/LeftStick".
    const std::string& ControlPath() const { return _path; }
    void SetControlPath(std::string path);

    void Describe(Fields& fields) override;
    void OnLoaded() override { SetControlPath(_path); }
    void OnElementDisabled() override;

protected:
    /// Null without a path.
    VirtualControl* Control() { return _control ? &*_control : nullptr; }

private:
    std::string _path;
    std::optional<VirtualControl> _control;
};

/// Holds its control down for as long as the finger that pressed it stays on the screen.
class TouchButton final : public TouchControl {
public:
    bool BlocksPointer() const override { return true; }
    bool Takes(PointerEventKind kind) const override { return kind <= PointerEventKind::EndDrag; }
    void OnPointer(PointerEventKind kind, const PointerEvent& event) override;
};

/// The knob of a stick: its object follows a finger that came down on it, as far as "Range" from
/// where it rests. It watches the touches itself, and so also takes the one under which it was
/// only just activated or moved.
class TouchStick final : public TouchControl {
public:
    /// Each axis from -1 to 1.
    Vector2 Deflection() const { return _deflection; }

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnElementDisabled() override;

private:
    void Deflect(Vector2 deflection);
    Vector2 InParent(Vector2 screenPoint) const;

    float _range = 56;
    Vector2 _restPosition;
    Vector2 _deflection;
    std::optional<int64_t> _finger;
    /// Where the finger came down, in the parent's space.
    Vector2 _origin;
};

} // namespace Saltwake::Engine
