#pragma once

#include "Base/Signal.h"
#include "Runtime/ZelmoFrameworkV2/Loops/LoopTime.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Saltwake::Zelmo {

class LoopBehaviour;
struct EngineLoopSession;

/// One frame loop, for the life of the application. Each pass calls its behaviours in the order they joined.
/// Joins and leaves are applied between the walks, so a walk never sees its list change.
class EngineLoop {
public:
    Signal<EngineLoop&> CallBeforeLoop;
    Signal<EngineLoop&> CallAfterLoop;

    EngineLoop(int number, Ref<ILoopTime> loopTime);

    const Ref<ILoopTime>& GetLoopTime() const { return _loopTime; }
    void SetLoopTime(Ref<ILoopTime> loopTime) { _loopTime = std::move(loopTime); }

    /// A disabled loop skips its passes entirely.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// One pass: the before-listeners, the synced actions, the behaviours, the after-listeners.
    void CallAllBehaviours();

    /// For LoopBehaviour::LoopOn and LoopOff.
    void AddToLast(LoopBehaviour& behaviour);
    void Remove(LoopBehaviour& behaviour);
    /// For LoopBehaviour::SetCallActions: a member that calls no actions sleeps in its place.
    void SetAwake(const LoopBehaviour& behaviour, bool awake);

    /// A behaviour in the walk, with what the walk asks before it reaches for the behaviour itself.
    struct Member {
        Ref<LoopBehaviour> behaviour;
        /// The behaviour's slot for this loop, whose place lasts as long as the behaviour: what the slot
        /// holds is read as it is called, so the walk need not look for it among the behaviour's slots.
        const Action* action = nullptr;
        uint32_t order = 0;
        bool awake = true;
    };

    /// Queues an action for the start of the next pass. Callable from any thread.
    void SyncAction(Action action);

    void MarkLocalSessionAsDestroyed();

    /// Forgets the behaviours and synced actions, and abandons the futures that depended on them.
    void CreateNewLocalSessionIfDestroyed();

    /// How many times the session has been replaced.
    int SessionNumber() const { return _sessionNumber; }

private:
    void CallSyncedActions(EngineLoopSession& session);
    void CallBehaviours(EngineLoopSession& session);
    void Walk(const EngineLoopSession& session, const std::vector<Member>& members) const;
    /// Asks for what the walk reads of an awake member, without waiting for it.
    static void AskFor(const Member& member);
    void ApplyLeaves(EngineLoopSession& session) const;
    /// The behaviour's place among those to process, or their end.
    std::vector<Member>::iterator Find(EngineLoopSession& session, const LoopBehaviour& behaviour) const;

    /// Returns the newcomers that asked to be called in this very pass.
    std::vector<Member> ApplyChanges(EngineLoopSession& session);

    int _number;
    Ref<ILoopTime> _loopTime;
    bool _enabled = true;
    uint32_t _behaviourOrder = 0;
    int _sessionNumber = 0;

    /// Shared with the pass under way, which a restart may leave with a replaced session.
    std::shared_ptr<EngineLoopSession> _session;

    /// Guards the replacing of the session against the threads that take it to queue an action; the queue
    /// itself has its session's lock.
    std::mutex _sessionGuard;
};

} // namespace Saltwake::Zelmo
