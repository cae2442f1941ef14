#pragma once

#include "Base/Delegate.h"
#include "Runtime/FSM.Runtime/Fsm.h"

#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::FSM {

/// One step of a state: attack, move, wait, speak. An action is built once, with its machine, and entered any
/// number of times: read parameters in the constructor, start in OnEnter and undo in OnFinish. It ends with
/// Finish, which lets the state go on, or with ExitWithEvent, which leaves the state.
class FsmActionBase : public Object {
    // What a tick reads, beside the object's header.
    int _idx = 0;
    bool _isWorking = false;
    bool _isFinished = false;
    /// Whether a timer is queued or running.
    bool _hasTimers = false;
    bool _linked;
    bool _cyclical;
    Weak<FsmState> _state;

public:
    /// Calls back after a duration of the action's ticks, once or again and again; at most once per tick.
    class Timer {
    public:
        using Callback = Delegate<void(Timer&)>;

        Timer(std::string name, Callback call, float duration, bool once);

        const std::string& Name() const { return _name; }
        bool IsFinished() const { return _isFinished; }
        void Tick(float deltaTime);
        void Cancel();

    private:
        std::string _name;
        Callback _call;
        float _duration;
        float _elapsed = 0;
        bool _once;
        bool _isFinished = false;
    };

    Signal<FsmActionBase&> Finished;

    void SetParents(Fsm& fsm, FsmState& state);
    void Enter();
    void Tick(float deltaTime);

    /// Ends this activation and its timers. Does nothing the second time.
    void Finish();

    bool IsFinished() const { return _isFinished; }
    void SetIsFinished(bool finished) { _isFinished = finished; }
    bool IsWorking() const { return _isWorking; }
    void SetIsWorking(bool working) { _isWorking = working; }
    void ClearFlags() { _isFinished = _isWorking = false; }

    /// Whether it runs in one group with its linked neighbours.
    bool Linked() const { return _linked; }

    /// The "cc" flag, whose meaning is up to the action kind.
    bool Cyclical() const { return _cyclical; }

    /// The position in its state.
    int Idx() const { return _idx; }
    void SetIdx(int idx) { _idx = idx; }

    const RawNode& Node() const { return _node; }

    bool HasExitWith(std::string_view outputEventName) const;

protected:
    explicit FsmActionBase(const RawNode& node);

    /// Not yet known in the constructor.
    Fsm& GetFsm() const { return *_fsm; }
    FsmState& State() const { return *_state; }

    virtual void OnEnter() = 0;
    virtual void OnTick() {}

    /// Runs however the activation ends, also when the state is left or the machine dropped.
    virtual void OnFinish() = 0;

    /// Goes to the state that "to" gives for the event, which finishes this action: return at once on true.
    /// False, with nothing done, when the event is not mapped or the machine has already left this state.
    bool ExitWithEvent(std::string_view outputEventName);

    /// The timer counts from the next tick until the action finishes. Ignored unless the action is working.
    void SetTimer(std::string name, Timer::Callback call, float duration, bool once);
    void CancelTimers();

private:
    bool IsStateActive() const { return _state && _state->IsActive(); }
    void TickTimers(float deltaTime);

    Weak<Fsm> _fsm;
    RawNode _node;
    /// Target states by output event name.
    OrderedMap<std::string, FsmStateLink> _to;
    std::vector<Timer> _timers;
    std::vector<Timer> _addTimers;
};

} // namespace Saltwake::FSM
