#pragma once

#include "Base/Math.h"
#include "Base/Object.h"
#include "Base/Signal.h"
#include "Engine/Input/InputControl.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

class InputAction;

enum class InputPhase { Started, Performed, Canceled };

/// What an action tells its handlers.
struct InputContext {
    const InputAction* Action = nullptr;
    InputPhase Phase = InputPhase::Started;
    /// A vector action's value, at most 1 long. A button's x is 1 while it is held.
    Vector2 Value;
};

/// Four sets of controls that make one vector, as W, S, A and D do. Opposite directions cancel out.
struct VectorBinding {
    std::vector<InputControl> Up;
    std::vector<InputControl> Down;
    std::vector<InputControl> Left;
    std::vector<InputControl> Right;
};

/// Something that the player can do, whichever of its controls is used. It lives as long as its map.
class InputAction {
public:
    InputAction(std::string name, std::vector<InputControl> buttons, std::vector<VectorBinding> vectors);

    const std::string& Name() const { return _name; }
    Vector2 Value() const { return _value; }
    bool IsHeld() const;

    /// It left its rest.
    Signal<const InputContext&> Started;
    /// Follows `Started`, and then every change of a vector that is still held.
    Signal<const InputContext&> Performed;
    /// It came back to rest, or its map was switched off while it was held.
    Signal<const InputContext&> Canceled;

private:
    friend class InputActionMap;

    bool IsAnyButtonPressed() const;
    Vector2 ReadControls() const;
    void IgnoreHeldButtons();
    void Evaluate();
    void Change(Vector2 value);
    void Raise(Signal<const InputContext&>& signal, InputPhase phase);

    std::string _name;
    std::vector<InputControl> _buttons;
    std::vector<VectorBinding> _vectors;
    Vector2 _value;
    bool _awaitsRelease = false;
};

/// Actions that are switched on and off together. A map starts off; one that nobody holds any more
/// goes quiet by itself.
class InputActionMap final : public Object {
public:
    explicit InputActionMap(std::string name);

    /// Paths to controls, for `AddButton` and `VectorBinding`: `Bind({"Keyboard/W", "Keyboard/Up"})`.
    static std::vector<InputControl> Bind(std::initializer_list<std::string_view> paths);

    InputAction& AddButton(std::string name, std::vector<InputControl> controls);
    /// The binding that is pushed furthest gives the value.
    InputAction& AddVector(std::string name, std::vector<VectorBinding> bindings);

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    /// Null when there is no such action.
    InputAction* FindAction(std::string_view name) const;

    bool IsEnabled() const { return _enabled; }
    /// The next `Input::Update` reports a vector that is already held. A held button has to be pressed anew.
    void Enable();
    /// Cancels the held actions at once. May be called from a handler.
    void Disable();

private:
    friend class Input;

    static void EvaluateEnabledMaps();
    static void ForgetEnabledMaps();

    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
    bool _enabled = false;
};

} // namespace Saltwake::Engine
