#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"

#include "Base/Lists.h"
#include "Base/Prefetch.h"
#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Saltwake::Zelmo {

/// What a loop holds from one restart to the next.
struct EngineLoopSession {
    bool Destroyed = false;

    /// Sorted by join number, because those only grow.
    std::vector<EngineLoop::Member> ToProcess;
    std::vector<Ref<LoopBehaviour>> ToAdd;
    std::vector<Ref<LoopBehaviour>> ToRemove;

    std::vector<Action> Actions;

    /// Lets a pass skip the lock when nothing is queued.
    std::atomic<int> ActionsCount = 0;

    /// Guards Actions and ActionsCount.
    std::mutex SyncRoot;
};

EngineLoop::EngineLoop(int number, Ref<ILoopTime> loopTime)
    : _number(number), _loopTime(std::move(loopTime)), _session(std::make_shared<EngineLoopSession>()) {}

void EngineLoop::CallAllBehaviours() {
    if (!_enabled) return;
    CallBeforeLoop(*this);
    CreateNewLocalSessionIfDestroyed();
    const std::shared_ptr<EngineLoopSession> session = _session;
    CallSyncedActions(*session);
    CallBehaviours(*session);
    CallAfterLoop(*this);
}

void EngineLoop::AddToLast(LoopBehaviour& behaviour) {
    if (_session->Destroyed) throw InvalidOperationError("Attempt to add to destroyed session");
    _session->ToAdd.emplace_back(&behaviour);
}

void EngineLoop::Remove(LoopBehaviour& behaviour) {
    if (!RemoveFirst(_session->ToAdd, &behaviour)) {
        _session->ToRemove.emplace_back(&behaviour);
    }
}

void EngineLoop::SyncAction(Action action) {
    // The session that is current as the action comes, even if a restart replaces it meanwhile: its
    // actions then never run.
    std::shared_ptr<EngineLoopSession> session;
    {
        const std::scoped_lock lock(_sessionGuard);
        session = _session;
    }
    const std::scoped_lock lock(session->SyncRoot);
    session->Actions.push_back(std::move(action));
    ++session->ActionsCount;
}

void EngineLoop::MarkLocalSessionAsDestroyed() {
    _session->Destroyed = true;
}

void EngineLoop::CreateNewLocalSessionIfDestroyed() {
    if (!_session->Destroyed) return;
    auto session = std::make_shared<EngineLoopSession>();
    {
        const std::scoped_lock lock(_sessionGuard);
        _session.swap(session);
    }
    ++_sessionNumber;
    for (const Member& member : session->ToProcess) member.behaviour->Strand(_number);
    for (const auto& behaviour : session->ToAdd) {
        if (behaviour) behaviour->Strand(_number);
    }
    Future::AbandonStranded();
}

void EngineLoop::CallSyncedActions(EngineLoopSession& session) {
    if (session.ActionsCount == 0) return;
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(session.SyncRoot);
        actions.swap(session.Actions);
        session.ActionsCount = 0;
    }
    for (size_t next = 0; next < actions.size() && !session.Destroyed; ++next) {
        try {
            actions[next]();
        } catch (...) {
            // The others come from threads that wait for them, so they go first in the next pass.
            const std::scoped_lock lock(session.SyncRoot);
            session.Actions.insert(session.Actions.begin(),
                                   std::make_move_iterator(actions.begin() + next + 1),
                                   std::make_move_iterator(actions.end()));
            session.ActionsCount = static_cast<int>(session.Actions.size());
            throw;
        }
    }
}

void EngineLoop::CallBehaviours(EngineLoopSession& session) {
    if (session.Destroyed) return;
    ApplyChanges(session);
    Walk(session, session.ToProcess);
    while (!session.Destroyed) {
        const std::vector<Member> callNow = ApplyChanges(session);
        if (callNow.empty()) return;
        Walk(session, callNow);
    }
}

void EngineLoop::SetAwake(const LoopBehaviour& behaviour, bool awake) {
    // One that is still to join takes its flag as it joins.
    if (const auto found = Find(*_session, behaviour); found != _session->ToProcess.end())
        found->awake = awake;
}

std::vector<EngineLoop::Member>::iterator EngineLoop::Find(EngineLoopSession& session,
                                                           const LoopBehaviour& behaviour) const {
    const auto found =
        std::ranges::lower_bound(session.ToProcess, behaviour.GetOrder(_number), {}, &Member::order);
    return found != session.ToProcess.end() && found->behaviour == &behaviour ? found
                                                                              : session.ToProcess.end();
}

namespace {

/// How many members ahead of its call what a member's action reads first is asked for. The behaviour and
/// the action, which name it, are asked for twice as far ahead, so that they have come by then.
constexpr size_t LookAhead = 4;

} // namespace

void EngineLoop::AskFor(const Member& member) {
    if (!member.awake) return;
    Prefetch(&member.behaviour.Held()->_callActions, 1);
    Prefetch(member.action, sizeof(Action));
}

void EngineLoop::Walk(const EngineLoopSession& session, const std::vector<Member>& members) const {
    // Behaviours, their actions and the objects that those call on each lie apart, and the wait for the
    // last frame has let them go cold: asked for some members ahead, their loads overlap the calls before.
    for (size_t index = 0; index < std::min(members.size(), 2 * LookAhead); ++index) AskFor(members[index]);
    for (size_t index = 0; index < members.size() && !session.Destroyed; ++index) {
        if (index + 2 * LookAhead < members.size()) AskFor(members[index + 2 * LookAhead]);
        if (index + LookAhead < members.size() && members[index + LookAhead].awake)
            members[index + LookAhead].action->Prefetch();
        // Those that are paused are passed by without reaching for them.
        const Member& member = members[index];
        if (!member.awake) continue;
        // Only whole behaviours join, and the list holds them, so their lifetimes need no look: most
        // members are transits whose action is a method of the object that owns them.
        const LoopBehaviour& behaviour = *member.behaviour.Held();
        if (!behaviour.Alive() || !behaviour.CallActions()) continue;
        if (const Action& action = *member.action) action();
    }
}

void EngineLoop::ApplyLeaves(EngineLoopSession& session) const {
    for (const auto& leaver : session.ToRemove) {
        if (const auto found = Find(session, *leaver); found != session.ToProcess.end()) {
            session.ToProcess.erase(found);
        }
    }
    session.ToRemove.clear();
}

std::vector<EngineLoop::Member> EngineLoop::ApplyChanges(EngineLoopSession& session) {
    ApplyLeaves(session);
    std::vector<Member> callNow;
    for (const auto& newcomer : session.ToAdd) {
        // Empty when it joined from a constructor that went on to throw.
        if (!newcomer || !newcomer->Alive()) continue;
        const uint32_t order = _behaviourOrder++;
        newcomer->SetOrder(_number, order);
        const Member member{newcomer, &newcomer->GetAction(_number), order, newcomer->CallActions()};
        session.ToProcess.push_back(member);
        if (newcomer->CallWhenAdded() && member.awake) callNow.push_back(member);
    }
    session.ToAdd.clear();
    return callNow;
}

} // namespace Saltwake::Zelmo
