#pragma once

#include "Engine/Input/InputControl.h"
#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

#include <optional>

namespace Saltwake::Engine {
class Animator;
class TouchButton;
} // namespace Saltwake::Engine

namespace Saltwake::World {

using namespace Engine;

/// Gives an on-screen button of the hero its pressed and normal looks, by the control that the button drives,
/// so a key or a gamepad that presses the same control presses the button too.
class OnScreenButtonAnimatorComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool IsPressed() const { return _isPressed; }

private:
    std::string normal = "Normal";
    std::string pressed = "Pressed";
    Weak<TouchButton> _onScreenButton;
    Weak<Animator> _animator;
    std::optional<InputControl> _control;
    bool _isPressed = false;
};

} // namespace Saltwake::World
