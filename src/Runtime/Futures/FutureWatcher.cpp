/*
 * Keeps a locked list of unfinished futures and lets each leave through Forget, whether it ends or
 * the owner lets go. The bulk operations walk the copy that Futures returns, since Forget shortens
 * the list meanwhile.
 */
#include "Runtime/Futures/FutureWatcher.h"

#include "Base/Lists.h"

namespace Saltwake::Futures {

void FutureWatcher::AddFuture(Ref<IFuture> future) {
    if (!future || future->HasEnded()) return;
    {
        const std::scoped_lock lock(_mutex);
        if (Contains(_futures, future)) return;
        // Listed before the listener is added: a future that ends in between calls Forget at once,
        // which must find it here.
        _futures.push_back(future);
    }
    // Weakly, or a watcher and a future that never runs would keep each other for ever.
    future->AddListener(FutureCompletionState::Both, FutureListener::Weakly(this, &FutureWatcher::Forget));
}

FutureList FutureWatcher::Futures() const {
    const std::scoped_lock lock(_mutex);
    return _futures;
}

int FutureWatcher::FuturesCount() const {
    const std::scoped_lock lock(_mutex);
    return CountOf(_futures);
}

void FutureWatcher::CancelFutures() {
    for (const Ref<IFuture>& future : Futures()) {
        // Forgotten first, so its end does not call back into Forget.
        Forget(*future);
        future->CancelUnlessPromise();
    }
}

void FutureWatcher::ForceCompleteFutures() {
    for (const Ref<IFuture>& future : Futures()) {
        Forget(*future);
        future->Complete(true);
    }
}

void FutureWatcher::ForgetFutures() {
    for (const Ref<IFuture>& future : Futures()) Forget(*future);
}

void FutureWatcher::Forget(IFuture& future) {
    // Done before locking, so the future's own lock is not taken inside this one.
    future.RemoveListener({this, &FutureWatcher::Forget});
    const std::scoped_lock lock(_mutex);
    RemoveFirst(_futures, &future);
}

} // namespace Saltwake::Futures
