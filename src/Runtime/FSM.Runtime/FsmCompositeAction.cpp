/*
 * Runs a span of a state's actions side by side for one activation. Enter subscribes to every
 * action before it starts the first, and Tick drives those that are still working. Each action's
 * end leads to OnActionFinish, which calls Finish once all are finished; the state can also call
 * Finish early.
 */
#include "Runtime/FSM.Runtime/FsmCompositeAction.h"

#include "Runtime/FSM.Runtime/FsmActionBase.h"

#include <algorithm>

namespace Saltwake::FSM {

FsmCompositeAction::FsmCompositeAction(FsmState& state, std::span<const Ref<FsmActionBase>> actions)
    : _state(state), _actions(actions) {}

void FsmCompositeAction::Enter() {
    SubscribeAll();
    for (const auto& action : _actions) {
        // All flags are cleared before any action enters. Otherwise, with two actions still marked
        // finished from an earlier activation, the first one ending at once would finish the group
        // before the second had started.
        action->SetIsFinished(false);
    }
    for (const auto& action : _actions) {
        action->Enter();

        // A state that the action cancelled or re-entered is still the active one, but nothing would ever
        // finish the actions entered from here on.
        if (_finished || !_state.IsActive()) return;
    }
}

void FsmCompositeAction::Tick(float deltaTime) {
    for (const Ref<FsmActionBase>& held : _actions) {
        FsmActionBase& action = *held.Held();
        if (action.IsWorking()) action.Tick(deltaTime);
        if (!_state.IsActive()) return;
    }
}

void FsmCompositeAction::Finish() {
    _finished = true;
    // Unsubscribing comes first, so that an action finished by the loop below cannot lead back
    // here through OnActionFinish.
    UnsubscribeAll();
    for (const auto& action : _actions) {
        if (action->IsWorking()) action->Finish();
    }
    Finished();
}

void FsmCompositeAction::SubscribeAll() {
    for (const auto& action : _actions) {
        action->Finished.Add({this, &FsmCompositeAction::OnActionFinish});
    }
}

void FsmCompositeAction::UnsubscribeAll() {
    for (const auto& action : _actions) {
        action->Finished.Remove({this, &FsmCompositeAction::OnActionFinish});
    }
}

void FsmCompositeAction::OnActionFinish() {
    if (std::ranges::all_of(_actions, &FsmActionBase::IsFinished)) Finish();
}

} // namespace Saltwake::FSM
