#pragma once

#include "Base/Math.h"
#include "Engine/Input/InputControl.h"

#include <optional>
#include <string_view>

namespace Saltwake::Engine {

/// An on-screen widget's hold on a control. Action maps cannot tell it from the real key, button or
/// stick; its changes take effect in the next `Input::Update`. It lets go when it is destroyed.
class VirtualControl {
public:
    /// Takes the path of an `InputControl`, or of a whole stick such as "Gamepad/LeftStick".
    /// Throws `ArgumentError` for any other.
    explicit VirtualControl(std::string_view path);
    ~VirtualControl();

    VirtualControl(const VirtualControl&) = delete;
    VirtualControl& operator=(const VirtualControl&) = delete;

    void Press();
    /// Deflects a stick: each axis from -1 to 1, y up. The dead zone is applied later.
    void SetVector(Vector2 deflection);
    /// Releases a button, or centres a stick.
    void Release();

private:
    /// A stick's are its "Right" and its "Up".
    std::optional<InputControl> _vertical;
    InputControl _control;
    int _source;
    bool _held = false;
};

} // namespace Saltwake::Engine
