/*
 * Builds a state's actions from its node and runs them in groups, each wrapped in a fresh
 * FsmCompositeAction. Enter starts the first group, and the group's Finished signal brings control
 * to OnActionFinish, which starts the next one or asks the machine for the finish state. Exit cuts
 * that chain before it stops the group.
 */
#include "Runtime/FSM.Runtime/FsmState.h"

#include "Runtime/FSM.Runtime/FsmActionBase.h"
#include "Runtime/FSM.Runtime/FsmCompositeAction.h"
#include "Runtime/FSM.Runtime/FsmDebugEvent.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"

#include <algorithm>

namespace Saltwake::FSM {

FsmState::FsmState(const RawNode& node, Fsm& fsm)
    : _fsm(&fsm), _parallel(node.GetBool("parallel")), _id(node.Key()), _finish{node.GetString("finish")} {
    const RawNode actions = node.GetNode("actions");
    for (int index = 0; index < actions.NodesCount(); ++index) {
        _actions.push_back(FsmFactory::Create(actions.GetNode(index), fsm, *this));
        _actions.back()->SetIdx(index);
    }
}

bool FsmState::IsActive() const {
    return _fsm && _fsm->IsActiveState(*this);
}

void FsmState::Enter() {
    if (_fsm->DebugMode()) FsmDebugEvent::Call(FsmDebugEvent::EnterState, New<Box<std::string>>(_id));
    if (_actions.empty()) {
        ExitWithFinish();
        return;
    }
    _uniqueId = _globalUniqueId++;
    if (_parallel) {
        ParallelBehaviour();
    } else {
        _firstUnstarted = 0;
        SequentialBehaviour();
    }
}

void FsmState::Tick(float deltaTime) {
    if (FsmCompositeAction* composite = _compositeAction.Held()) composite->Tick(deltaTime);
}

void FsmState::Exit() {
    const Ref<FsmCompositeAction> composite = _compositeAction;
    if (!composite) return;
    if (_fsm->DebugMode()) FsmDebugEvent::Call(FsmDebugEvent::ExitState, New<Box<std::string>>(_id));
    // Unsubscribed before Finish, whose signal would otherwise start the next group or move on to
    // the finish state.
    composite->Finished.Remove({this, &FsmState::OnActionFinish});
    composite->Finish();

    // An action's OnFinish may have entered this state anew.
    if (_compositeAction == composite) _compositeAction = nullptr;
}

// A group is one unlinked action, or a whole run of linked ones.
void FsmState::SequentialBehaviour() {
    const size_t first = _firstUnstarted++;
    // With Linked() giving no, yes, yes, no for four actions, the groups are [0, 1), [1, 3) and
    // [3, 4).
    while (_actions[first]->Linked() && _firstUnstarted < _actions.size() &&
           _actions[_firstUnstarted]->Linked()) {
        ++_firstUnstarted;
    }
    // _firstUnstarted is already past the group here, because actions that finish at once call
    // SequentialBehaviour again, through OnActionFinish, before RunGroup returns.
    RunGroup(first, _firstUnstarted);
}

void FsmState::ParallelBehaviour() {
    RunGroup(0, _actions.size());
}

void FsmState::RunGroup(size_t first, size_t end) {
    // A replaced group may still finish later; without this listener it cannot advance the state a
    // second time.
    if (_compositeAction) _compositeAction->Finished.Remove({this, &FsmState::OnActionFinish});
    _compositeAction = New<FsmCompositeAction>(*this, std::span(_actions).subspan(first, end - first));
    // Subscribed before Enter, since the group may finish inside it.
    _compositeAction->Finished.Add({this, &FsmState::OnActionFinish});
    _compositeAction->Enter();
}

void FsmState::OnActionFinish() {
    if (_parallel) {
        if (std::ranges::all_of(_actions, &FsmActionBase::IsFinished)) ExitWithFinish();
    } else if (_firstUnstarted == _actions.size()) {
        ExitWithFinish();
    } else {
        SequentialBehaviour();
    }
}

void FsmState::ExitWithFinish() {
    // Without a finish key no transition is requested when the actions are done.
    if (_finish.guid.empty()) return;
    if (_fsm->DebugMode()) {
        FsmDebugEvent::Call(FsmDebugEvent::ExitWithEvent, New<FsmTransition>(this, "Finish"));
    }
    _fsm->ToState(_finish);
}

} // namespace Saltwake::FSM
