#pragma once

#include "Engine/Scene/Component.h"
#include "Shell/Game/Library.h"

namespace Saltwake::FSM {
class Fsm;
}

namespace Saltwake::Game {

/// Lets the machines at and below its object start one another by input event.
class FsmRootComponent final : public Component {
public:
    /// The machine belongs to it until it is dropped.
    void Add(Fsm& fsm);

private:
    void OnExternalCall(const std::string& inputEventName, bool copyFsmValues, Fsm& caller);
    void OnFsmDropped(Fsm& fsm);

    std::vector<Weak<Fsm>> _fsmList;
};

namespace FsmExtensions {

/// Gives the machine to the nearest root at or above `object`, if there is one.
void AddToFsmRootComponent(Fsm& fsm, const SceneObject& object);

} // namespace FsmExtensions

} // namespace Saltwake::Game
