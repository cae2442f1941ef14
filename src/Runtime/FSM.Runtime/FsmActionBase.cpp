#include "Runtime/FSM.Runtime/FsmActionBase.h"

#include "Runtime/FSM.Runtime/FsmDebugEvent.h"

#include <algorithm>
#include <iterator>

namespace Saltwake::FSM {

FsmActionBase::Timer::Timer(std::string name, Callback call, float duration, bool once)
    : _name(std::move(name)), _call(std::move(call)), _duration(duration), _once(once) {}

void FsmActionBase::Timer::Tick(float deltaTime) {
    if (_isFinished) return;
    _elapsed += deltaTime;
    if (_duration > _elapsed) return;
    _elapsed -= _duration;
    _call(*this);
    if (_once) Cancel();
}

void FsmActionBase::Timer::Cancel() {
    _isFinished = true;
    _call = nullptr; // It holds the action, which holds this timer until its next tick, if one ever comes.
}

FsmActionBase::FsmActionBase(const RawNode& node)
    : _linked(node.GetBool("linked")), _cyclical(node.GetBool("cc")), _node(node) {
    for (const RawNode& target : node.GetNode("to").GetSortedCollection()) {
        _to.Add(target.Key(), {target.ToString()});
    }
}

void FsmActionBase::SetParents(Fsm& fsm, FsmState& state) {
    _fsm = &fsm;
    _state = &state;
}

void FsmActionBase::Enter() {
    if (_isWorking) return;
    _isWorking = true;
    if (_fsm->DebugMode()) FsmDebugEvent::Call(FsmDebugEvent::EnterAction, New<Box<int>>(_idx));
    OnEnter();
}

void FsmActionBase::Tick(float deltaTime) {
    // The composite ticks it only while the state is active, so only a timer's call can have changed that.
    if (!_hasTimers) return OnTick();
    TickTimers(deltaTime);
    if (IsStateActive()) OnTick();
}

void FsmActionBase::Finish() {
    if (_isFinished) return;
    _isFinished = true;
    _isWorking = false;
    if (_fsm->DebugMode()) FsmDebugEvent::Call(FsmDebugEvent::ExitAction, New<Box<int>>(_idx));
    OnFinish();
    CancelTimers();
    Finished(*this);
}

bool FsmActionBase::HasExitWith(std::string_view outputEventName) const {
    return _to.Contains(outputEventName);
}

bool FsmActionBase::ExitWithEvent(std::string_view outputEventName) {
    FsmStateLink* target = _to.Find(outputEventName);
    if (!target || !IsStateActive()) return false;
    if (_fsm->DebugMode()) {
        FsmDebugEvent::Call(FsmDebugEvent::ExitWithEvent, New<FsmTransition>(_state, outputEventName));
    }
    _fsm->ToState(*target);
    return true;
}

void FsmActionBase::SetTimer(std::string name, Timer::Callback call, float duration, bool once) {
    if (!_isWorking || !IsStateActive()) return;
    _addTimers.emplace_back(std::move(name), std::move(call), duration, once);
    _hasTimers = true;
}

void FsmActionBase::CancelTimers() {
    for (Timer& timer : _timers) timer.Cancel();
    _addTimers.clear();
}

// Callbacks only queue new timers and mark old ones, so the list stands still while it is walked.
void FsmActionBase::TickTimers(float deltaTime) {
    std::ranges::move(_addTimers, std::back_inserter(_timers));
    _addTimers.clear();
    for (Timer& timer : _timers) timer.Tick(deltaTime);
    std::erase_if(_timers, std::mem_fn(&Timer::IsFinished));
    _hasTimers = !_timers.empty() || !_addTimers.empty();
}

} // namespace Saltwake::FSM
