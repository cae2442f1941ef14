/*
 * Keeps the states in the order they were added and switches between them by hash, with each state
 * given its way back to the machine as it is added.
 */
#include "Shell/Game/Common/SimpleFSM/SimpleFsm.h"

namespace Saltwake::Game {

void SimpleFsmStateBase::SetFsm(SimpleFsm& fsm) {
    _fsm = &fsm;
}

void SimpleFsm::AddState(const Ref<SimpleFsmStateBase>& state) {
    state->SetFsm(*this);
    _states.push_back(state);
}

bool SimpleFsm::SetState(int nameHash, Object* argument) {
    SimpleFsmStateBase* target = Find(nameHash);
    if (!target) return false;
    PreSetState(*target);
    // Asked only after the signal, so a listener of PreSetState can still enable or disable the
    // target.
    if (!target->Enabled()) return false;
    if (target == _current) {
        target->UpdateState(argument);
        return true;
    }
    _previous = _current;
    _next = target;
    if (_current) _current->ExitState();
    _current = target;
    target->EnterState(argument);
    return true;
}

void SimpleFsm::Tick() {
    if (_current) _current->Tick();
}

SimpleFsmStateBase* SimpleFsm::Find(int nameHash) const {
    for (SimpleFsmStateBase* state : _states) {
        if (state->StateNameHash() == nameHash) return state;
    }
    return nullptr;
}

} // namespace Saltwake::Game
