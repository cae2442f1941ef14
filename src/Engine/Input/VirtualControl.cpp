/*
 * Feeds an on-screen control's state into ControlState under a source number of its own, so that
 * its release can be told from that of other sources.
 */
#include "Engine/Input/VirtualControl.h"

#include "Base/Errors.h"
#include "Engine/Input/ControlState.h"

#include <string>
#include <utility>

namespace Saltwake::Engine {

namespace {

ControlState::Change Push(int source, const InputControl& control, float value) {
    // A stick's "Up" has direction -1, so a deflection of 1 upward is sent as -1 on the vertical
    // axis.
    return {source, control.Channel(), value * control.Direction()};
}

} // namespace

// The vertical control is declared, and so initialised, first: whether it was found decides the
// path of the other.
VirtualControl::VirtualControl(std::string_view path)
    : _vertical(path.ends_with("Stick") ? InputControl::Find(std::string(path) + "/Up") : std::nullopt),
      _control(std::string(path) + (_vertical ? "/Right" : "")),
      _source(ControlState::Instance().NewVirtualSource()) {}

VirtualControl::~VirtualControl() {
    Release();
}

void VirtualControl::Press() {
    if (_vertical) throw InvalidOperationError("A stick cannot be pressed");
    _held = true;
    ControlState::Instance().Queue({Push(_source, _control, 1)});
}

void VirtualControl::SetVector(Vector2 deflection) {
    if (!_vertical) throw InvalidOperationError("Only a stick can be deflected");
    _held = true;
    ControlState::Instance().Queue(
        {Push(_source, _control, deflection.x), Push(_source, *_vertical, deflection.y)});
}

void VirtualControl::Release() {
    // Clearing the flag makes a second release, such as the destructor's after an explicit one, do
    // nothing.
    if (std::exchange(_held, false)) ControlState::Instance().QueueRelease(_source);
}

} // namespace Saltwake::Engine
