#pragma once

#include <optional>
#include <string_view>

namespace Saltwake::Engine {

/// A key, a gamepad button or one direction of a stick, named by a path:
///
///     Keyboard/W  Keyboard/1  Keyboard/Space  Keyboard/Up  Keyboard/ScrollLock  (places on a US layout)
///     Keyboard/LeftCtrl  Keyboard/Ctrl  (either of the pair; Shift and Alt likewise)
///     Gamepad/South  East  West  North  Start  Select  LeftShoulder  RightShoulder  LeftTrigger RightTrigger
///     Gamepad/DPad/Up  Gamepad/LeftStick/Left  Gamepad/RightStick/Down
///
/// All gamepads and on-screen controls act as one device.
class InputControl {
public:
    static constexpr float PressPoint = 0.5f;

    /// Throws `ArgumentError` for a path that names no control.
    explicit InputControl(std::string_view path);
    static std::optional<InputControl> Find(std::string_view path);

    /// From 0 to 1, as of the last `Input::Update`.
    float Value() const;
    bool IsPressed() const { return Value() >= PressPoint; }

    /// What it reads in `ControlState`: two channels that differ only for a pair of keys, and which
    /// side of an axis counts.
    int Channel() const { return _channel; }
    int OtherChannel() const { return _otherChannel; }
    float Direction() const { return _direction; }

private:
    InputControl(int channel, int otherChannel, float direction)
        : _channel(channel), _otherChannel(otherChannel), _direction(direction) {}

    int _channel;
    int _otherChannel;
    float _direction;
};

} // namespace Saltwake::Engine
