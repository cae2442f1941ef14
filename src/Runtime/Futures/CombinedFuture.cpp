/*
 * Does the shared work of futures that run a group: it takes members in before the run, listens
 * for their ends and drops them when the group ends or is abandoned. Awaited tells it which
 * members it listens to, and OnMemberEnded lets the derived class decide what follows. Both ways
 * out pass through StopAwaiting.
 */
#include "Runtime/Futures/CombinedFuture.h"

#include <algorithm>

namespace Saltwake::Futures {

bool CombinedFuture::AddFuture(Ref<IFuture> future) {
    if (IsRun() || HasEnded() || !future || future->HasEnded()) return false;
    _futures.push_back(std::move(future));
    return true;
}

bool CombinedFuture::IsStranded() const {
    if (!IsRun() || HasEnded()) return false;
    return _isAbandoned ||
           std::ranges::any_of(Awaited(), [](const IFuture* member) { return member->IsStranded(); });
}

Ref<IFuture> CombinedFuture::Initialize(const FutureList& futures) {
    for (const Ref<IFuture>& future : futures) AddFuture(future);
    return this;
}

void CombinedFuture::Await(IFuture& member) {
    member.AddListener(FutureCompletionState::Both, {this, &CombinedFuture::OnMemberEnded});
}

Ref<IFuture> CombinedFuture::TakeNext() {
    Ref<IFuture> next = std::move(_futures.front());
    _futures.pop_front();
    return next;
}

void CombinedFuture::OnComplete() {
    _isAbandoned = false;
    // The listeners are removed before any member is ended here, so those ends do not reach
    // OnMemberEnded. After a plain completion the members are left alone.
    for (const Ref<IFuture>& member : StopAwaiting()) {
        if (IsCancelled()) member->CancelUnlessPromise();
        else if (IsCompletedForcibly()) member->Complete(true);
    }
}

void CombinedFuture::OnAbandon() {
    _isAbandoned = true;
    StopAwaiting();
}

FutureList CombinedFuture::StopAwaiting() {
    // Taken before ForgetMembers, which may empty what Awaited reads.
    FutureList awaited = Awaited();
    for (const Ref<IFuture>& member : awaited) member->RemoveListener({this, &CombinedFuture::OnMemberEnded});
    ForgetMembers();
    return awaited;
}

} // namespace Saltwake::Futures
