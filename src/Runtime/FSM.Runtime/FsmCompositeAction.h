#pragma once

#include "Base/Object.h"
#include "Base/Signal.h"
#include "Runtime/FSM.Runtime/Library.h"

#include <span>

namespace Saltwake::FSM {

class FsmActionBase;
class FsmState;

/// The actions of a state that run together. Made for one activation of its group; the state may forget it
/// in the middle of any of its operations. Only its state enters and ticks it, so the state is there
/// whenever those read it, and so are the actions, which the state owns and never changes.
class FsmCompositeAction final : public Object {
public:
    /// Raised when the last action has finished, or by Finish.
    Signal<> Finished;

    /// `actions` lie in the state's own list.
    FsmCompositeAction(FsmState& state, std::span<const Ref<FsmActionBase>> actions);

    void Enter();
    void Tick(float deltaTime);

    /// Finishes the actions that are still working.
    void Finish();

private:
    void SubscribeAll();
    void UnsubscribeAll();
    void OnActionFinish();

    FsmState& _state;
    std::span<const Ref<FsmActionBase>> _actions;
    bool _finished = false;
};

} // namespace Saltwake::FSM
