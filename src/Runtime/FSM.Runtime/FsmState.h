#pragma once

#include "Base/Object.h"
#include "Runtime/FSM.Runtime/Library.h"
#include "Runtime/JsonRawNode/RawNode.h"

#include <string>
#include <vector>

namespace Saltwake::FSM {

class Fsm;
class FsmActionBase;
class FsmCompositeAction;
class FsmState;

/// The key of a state to go to, and the state once the first transition by it has looked that up: a machine's
/// states stand from its construction to its end.
struct FsmStateLink {
    std::string guid;
    FsmState* state = nullptr;
};

/// One state of a machine, which owns it. It runs its actions all at once or group after group, and goes on
/// to its "finish" state when they are done.
class FsmState final : public Object {
    // What a tick reads, beside the object's header.
    Weak<Fsm> _fsm;
    Ref<FsmCompositeAction> _compositeAction;
    bool _parallel;

public:
    FsmState(const RawNode& node, Fsm& fsm);

    const std::string& Id() const { return _id; }
    const std::vector<Ref<FsmActionBase>>& Actions() const { return _actions; }

    /// The number of this state's latest activation, counted over all machines.
    int UniqueId() const { return _uniqueId; }
    static int GlobalUniqueId() { return _globalUniqueId; }

    /// Whether this is the state that its machine entered last.
    bool IsActive() const;

    void Enter();
    void Tick(float deltaTime);

    /// Finishes the working actions without going on to anything else.
    void Exit();

private:
    void SequentialBehaviour();
    void ParallelBehaviour();
    void RunGroup(size_t first, size_t end);
    void OnActionFinish();
    void ExitWithFinish();

    static inline int _globalUniqueId = 0;

    std::string _id;
    FsmStateLink _finish;
    std::vector<Ref<FsmActionBase>> _actions;
    size_t _firstUnstarted = 0;
    int _uniqueId = 0;
};

} // namespace Saltwake::FSM
