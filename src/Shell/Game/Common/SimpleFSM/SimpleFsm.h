#pragma once

#include "Base/Signal.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

class SimpleFsm;

/// One state of a SimpleFsm. The argument of its hooks is whatever was given to SetState.
class SimpleFsmStateBase : public Object {
public:
    explicit SimpleFsmStateBase(int stateNameHash) : _stateNameHash(stateNameHash) {}

    int StateNameHash() const { return _stateNameHash; }
    /// SetState refuses a disabled state.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    void SetFsm(SimpleFsm& fsm);

    /// It was asked for while it was already current.
    virtual void UpdateState(Object*) {}
    virtual void EnterState(Object*) {}
    /// It is still the current one, and the machine's Next is its successor.
    virtual void ExitState() {}
    virtual void Tick() {}

protected:
    SimpleFsm& GetFsm() const { return *_fsm; }

private:
    int _stateNameHash;
    bool _enabled = true;
    Weak<SimpleFsm> _fsm;
};

/// A state machine whose states are classes and whose owner makes the switches. It begins in no state.
class SimpleFsm final : public Object {
public:
    /// Raised first of all by each SetState that finds its state, even a disabled one.
    Signal<SimpleFsmStateBase&> PreSetState;

    void AddState(const Ref<SimpleFsmStateBase>& state);
    /// Enters the state, or updates it if it is current. False when it is unknown or disabled.
    bool SetState(int nameHash, Object* argument = nullptr);
    void Tick();

    const std::vector<Ref<SimpleFsmStateBase>>& States() const { return _states; }
    /// The first with that hash, or null.
    SimpleFsmStateBase* Find(int nameHash) const;
    SimpleFsmStateBase* Current() const { return _current; }
    // The two ends of the last switch.
    SimpleFsmStateBase* Previous() const { return _previous; }
    SimpleFsmStateBase* Next() const { return _next; }
    bool IsCurrent(const SimpleFsmStateBase* state) const { return _current == state; }

    // Flags for the states and the owner to share. Bits are counted modulo 32.
    uint32_t StateMask() const { return _stateMask; }
    void SetStateMask(uint32_t mask) { _stateMask = mask; }
    bool GetMaskBit(int bit) const { return (_stateMask & Flag(bit)) != 0; }
    void SetMaskBit(int bit, bool isSet) {
        _stateMask = isSet ? _stateMask | Flag(bit) : _stateMask & ~Flag(bit);
    }

private:
    static uint32_t Flag(int bit) { return 1u << (bit & 31); }

    std::vector<Ref<SimpleFsmStateBase>> _states;
    SimpleFsmStateBase* _current = nullptr;
    SimpleFsmStateBase* _previous = nullptr;
    SimpleFsmStateBase* _next = nullptr;
    uint32_t _stateMask = 0;
};

} // namespace Saltwake::Game
