#include "Engine/Input/InputActionMap.h"

#include "Base/Log.h"

#include <algorithm>
#include <utility>

namespace Saltwake::Engine {

namespace {

std::vector<Weak<InputActionMap>>& EnabledMaps() {
    static std::vector<Weak<InputActionMap>> maps;
    return maps;
}

float Strongest(const std::vector<InputControl>& controls) {
    float strongest = 0;
    for (const InputControl& control : controls) strongest = std::max(strongest, control.Value());
    return strongest;
}

Vector2 Read(const VectorBinding& binding) {
    const Vector2 value{Strongest(binding.Right) - Strongest(binding.Left),
                        Strongest(binding.Up) - Strongest(binding.Down)};
    return Math::ClampLength(value, 1);
}

} // namespace

InputAction::InputAction(std::string name, std::vector<InputControl> buttons,
                         std::vector<VectorBinding> vectors)
    : _name(std::move(name)), _buttons(std::move(buttons)), _vectors(std::move(vectors)) {}

bool InputAction::IsHeld() const {
    return _value != Vector2{};
}

bool InputAction::IsAnyButtonPressed() const {
    return std::ranges::any_of(_buttons, &InputControl::IsPressed);
}

Vector2 InputAction::ReadControls() const {
    Vector2 strongest{IsAnyButtonPressed() ? 1.0f : 0.0f, 0};
    for (const VectorBinding& binding : _vectors) {
        if (const Vector2 value = Read(binding); glm::length(value) > glm::length(strongest))
            strongest = value;
    }
    return strongest;
}

void InputAction::IgnoreHeldButtons() {
    _awaitsRelease = !IsHeld() && IsAnyButtonPressed();
}

void InputAction::Evaluate() {
    _awaitsRelease = _awaitsRelease && IsAnyButtonPressed();
    if (!_awaitsRelease) Change(ReadControls());
}

void InputAction::Change(Vector2 value) {
    if (value == _value) return;
    const bool wasHeld = IsHeld();
    _value = value;
    if (!IsHeld()) {
        Raise(Canceled, InputPhase::Canceled);
        return;
    }
    if (!wasHeld) Raise(Started, InputPhase::Started);
    if (IsHeld()) // A handler may have switched the map off.
        Raise(Performed, InputPhase::Performed);
}

void InputAction::Raise(Signal<const InputContext&>& signal, InputPhase phase) {
    Log::Guarded([&] { signal(InputContext{this, phase, _value}); });
}

InputActionMap::InputActionMap(std::string name) : _name(std::move(name)) {}

std::vector<InputControl> InputActionMap::Bind(std::initializer_list<std::string_view> paths) {
    std::vector<InputControl> controls;
    for (const std::string_view path : paths) controls.emplace_back(path);
    return controls;
}

InputAction& InputActionMap::AddButton(std::string name, std::vector<InputControl> controls) {
    return *_actions.emplace_back(
        std::make_unique<InputAction>(std::move(name), std::move(controls), std::vector<VectorBinding>()));
}

InputAction& InputActionMap::AddVector(std::string name, std::vector<VectorBinding> bindings) {
    return *_actions.emplace_back(
        std::make_unique<InputAction>(std::move(name), std::vector<InputControl>(), std::move(bindings)));
}

InputAction* InputActionMap::FindAction(std::string_view name) const {
    const auto action = std::ranges::find(_actions, name, &InputAction::Name);
    return action != _actions.end() ? action->get() : nullptr;
}

void InputActionMap::Enable() {
    if (std::exchange(_enabled, true)) return;
    EnabledMaps().emplace_back(this);
    for (const auto& action : _actions) action->IgnoreHeldButtons();
}

void InputActionMap::Disable() {
    if (!std::exchange(_enabled, false)) return;
    std::erase_if(EnabledMaps(), [this](const Weak<InputActionMap>& map) { return map.Get() == this; });
    // By index and with the flag tested anew, as in EvaluateEnabledMaps: handlers may change both.
    for (std::size_t index = 0; index < _actions.size() && !_enabled; ++index) _actions[index]->Change({});
}

void InputActionMap::EvaluateEnabledMaps() {
    std::erase_if(EnabledMaps(), [](const Weak<InputActionMap>& map) { return !map; });
    for (const Weak<InputActionMap>& entry : std::vector(EnabledMaps())) {
        InputActionMap* map = entry.Get();
        for (std::size_t index = 0; map && map->_enabled && index < map->_actions.size(); ++index)
            map->_actions[index]->Evaluate();
    }
}

void InputActionMap::ForgetEnabledMaps() {
    for (const Weak<InputActionMap>& map : std::exchange(EnabledMaps(), {})) {
        if (!map) continue;
        map->_enabled = false;
        for (const auto& action : map->_actions) action->_value = {};
    }
}

} // namespace Saltwake::Engine
