#include "Runtime/FSM.Runtime/Fsm.h"

#include "Runtime/FSM.Runtime/FsmDebugEvent.h"

#include <algorithm>

namespace Saltwake::FSM {

Fsm::Fsm(const RawNode& node) {
    if (node.GetString("type") != "fsm-runtime") throw FormatError("FSM structure's error");

    for (const RawNode& input : node.GetNode("inputs").GetSortedCollection()) {
        _inputs.push_back({input.GetString("title"), {input.GetString("to")}});
    }
    for (const RawNode& state : node.GetNode("states").GetSortedCollection()) {
        _states.Add(state.Key(), New<FsmState>(state, *this));
    }
}

bool Fsm::StartWithEvent(std::string_view inputEventName, const Fsm* copyValuesFrom) {
    const auto input = std::ranges::find(_inputs, inputEventName, &FsmInputEvent::name);
    if (input == _inputs.end()) return false;

    if (copyValuesFrom) {
        for (const auto& [key, object] : copyValuesFrom->_objects) BindObject(key, object);
    }
    _currentInputEventName = input->name;
    if (input->to.guid.empty()) return false;
    ToState(input->to);
    return true;
}

void Fsm::Tick(float deltaTime) {
    if (FsmState* current = _current.Held()) current->Tick(deltaTime);
}

void Fsm::ToState(std::string_view guid) {
    ToState(*_states.At(guid));
}

void Fsm::ToState(FsmStateLink& link) {
    if (!link.state) link.state = _states.At(link.guid).Get();
    ToState(*link.state);
}

void Fsm::ToState(FsmState& target) {
    const int transition = ++_transitions;
    Cancel();
    // An action that the exit finished has moved the machine on meanwhile: the later transition wins, as it
    // does over an entry.
    if (transition != _transitions) return;
    _current = &target;
    target.Enter();
}

void Fsm::Cancel() {
    if (_current) _current->Exit();
}

void Fsm::Drop() {
    Cancel();
    Dropped(*this);
    Dropped.Clear();
}

void Fsm::CallRootComponent(const std::string& inputEventName, bool copyFsmValues) {
    ExternalEventCalled(inputEventName, copyFsmValues, *this);
}

void Fsm::BindObject(std::string_view key, Ref<Object> object) {
    _objects.Set(key, std::move(object));
}

void Fsm::UnbindObject(std::string_view key) {
    _objects.Remove(key);
}

void Fsm::UnbindAllObjects() {
    _objects.Clear();
}

bool Fsm::ContainsKey(std::string_view key) const {
    return _objects.Contains(key);
}

void Fsm::SetDebugMode(bool debug) {
    if (debug == _debugMode) return;
    _debugMode = debug;
    if (debug && _current)
        FsmDebugEvent::Call(FsmDebugEvent::EnterState, New<Box<std::string>>(_current->Id()));
}

} // namespace Saltwake::FSM
