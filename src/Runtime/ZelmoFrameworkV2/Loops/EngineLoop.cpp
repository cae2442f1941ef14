#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoop.h"

#include "Base/Lists.h"
#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/LoopBehaviour.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Saltwake::Zelmo {

/// What a loop holds from one restart to the next.
struct EngineLoopSession {
    bool destroyed = false;

    /// Sorted by join number, because those only grow.
    std::vector<Ref<LoopBehaviour>> toProcess;
    std::vector<Ref<LoopBehaviour>> toAdd;
    std::vector<Ref<LoopBehaviour>> toRemove;

    std::vector<Action> actions;

    /// Lets a pass skip the lock when nothing is queued.
    std::atomic<int> actionsCount = 0;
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
    if (_session->destroyed) throw InvalidOperationError("Attempt to add to destroyed session");
    _session->toAdd.emplace_back(&behaviour);
}

void EngineLoop::Remove(LoopBehaviour& behaviour) {
    if (!RemoveFirst(_session->toAdd, &behaviour)) {
        _session->toRemove.emplace_back(&behaviour);
    }
}

void EngineLoop::SyncAction(Action action) {
    const std::scoped_lock lock(_syncRoot);
    _session->actions.push_back(std::move(action));
    ++_session->actionsCount;
}

void EngineLoop::MarkLocalSessionAsDestroyed() {
    _session->destroyed = true;
}

void EngineLoop::CreateNewLocalSessionIfDestroyed() {
    if (!_session->destroyed) return;
    auto session = std::make_shared<EngineLoopSession>();
    {
        const std::scoped_lock lock(_syncRoot);
        _session.swap(session);
    }
    ++_sessionNumber;
    for (const Behaviours* stranded : {&session->toProcess, &session->toAdd}) {
        for (const auto& behaviour : *stranded) {
            if (behaviour) behaviour->Strand(_number);
        }
    }
    Future::AbandonStranded();
}

void EngineLoop::CallSyncedActions(EngineLoopSession& session) {
    if (session.actionsCount == 0) return;
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(_syncRoot);
        actions.swap(session.actions);
        session.actionsCount = 0;
    }
    for (size_t next = 0; next < actions.size() && !session.destroyed; ++next) {
        try {
            actions[next]();
        } catch (...) {
            // The others come from threads that wait for them, so they go first in the next pass.
            const std::scoped_lock lock(_syncRoot);
            session.actions.insert(session.actions.begin(),
                                   std::make_move_iterator(actions.begin() + next + 1),
                                   std::make_move_iterator(actions.end()));
            session.actionsCount = static_cast<int>(session.actions.size());
            throw;
        }
    }
}

void EngineLoop::CallBehaviours(EngineLoopSession& session) {
    if (session.destroyed) return;
    ApplyChanges(session);
    Walk(session, session.toProcess);
    while (!session.destroyed) {
        const Behaviours callNow = ApplyChanges(session);
        if (callNow.empty()) return;
        Walk(session, callNow);
    }
}

void EngineLoop::Walk(const EngineLoopSession& session, const Behaviours& behaviours) const {
    for (size_t index = 0; index < behaviours.size() && !session.destroyed; ++index) {
        const LoopBehaviour& behaviour = *behaviours[index];
        if (!behaviour.Alive() || !behaviour.CallActions()) continue;
        if (const Action& action = behaviour.GetAction(_number)) action();
    }
}

void EngineLoop::ApplyLeaves(EngineLoopSession& session) const {
    const auto order = [this](const Ref<LoopBehaviour>& behaviour) { return behaviour->GetOrder(_number); };
    for (const auto& leaver : session.toRemove) {
        const auto found = std::ranges::lower_bound(session.toProcess, order(leaver), {}, order);
        if (found != session.toProcess.end() && *found == leaver) session.toProcess.erase(found);
    }
    session.toRemove.clear();
}

EngineLoop::Behaviours EngineLoop::ApplyChanges(EngineLoopSession& session) {
    ApplyLeaves(session);
    Behaviours callNow;
    for (const auto& newcomer : session.toAdd) {
        // Empty when it joined from a constructor that went on to throw.
        if (!newcomer || !newcomer->Alive()) continue;
        newcomer->SetOrder(_number, _behaviourOrder++);
        session.toProcess.push_back(newcomer);
        if (newcomer->CallWhenAdded() && newcomer->CallActions()) callNow.push_back(newcomer);
    }
    session.toAdd.clear();
    return callNow;
}

} // namespace Saltwake::Zelmo
