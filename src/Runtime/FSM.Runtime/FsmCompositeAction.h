#pragma once

#include "Base/Object.h"
#include "Base/Signal.h"
#include "Runtime/FSM.Runtime/Library.h"

#include <vector>

namespace Saltwake::FSM {

class FsmActionBase;
class FsmState;

/// The actions of a state that run together. Made for one activation of its group; the state may forget it
/// in the middle of any of its operations. Only its state enters and ticks it, so the state is there
/// whenever those read it.
class FsmCompositeAction final : public Object {
public:
    /// Raised when the last action has finished, or by Finish.
    Signal<> Finished;

    explicit FsmCompositeAction(FsmState& state);

    void Add(FsmActionBase& action);
    void Enter();
    void Tick(float deltaTime);

    /// Finishes the actions that are still working.
    void Finish();

private:
    void SubscribeAll();
    void UnsubscribeAll();
    void OnActionFinish();

    FsmState& _state;
    std::vector<Ref<FsmActionBase>> _actions;
    bool _finished = false;
};

} // namespace Saltwake::FSM
