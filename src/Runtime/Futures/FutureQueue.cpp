/*
 * Runs futures one after another: one added while nothing is current starts at once, and each end
 * starts the next.
 */
#include "Runtime/Futures/FutureQueue.h"

namespace Saltwake::Futures {

bool FutureQueue::AddFuture(Ref<IFuture> future) {
    if (!future || future->HasEnded()) return false;
    _queue.push_back(std::move(future));
    if (!_current) RunNext();
    return true;
}

void FutureQueue::CancelCurrent() {
    if (_current) _current->Cancel();
}

void FutureQueue::Cancel() {
    for (const Ref<IFuture>& future : std::exchange(_queue, {})) future->CancelUnlessPromise();
}

void FutureQueue::RunNext() {
    _current = std::move(_queue.front());
    _queue.pop_front();
    // A future that ended while queued calls OnCurrentEnded from within AddListener, so the queue
    // moves past it.
    _current->AddListener(FutureCompletionState::Both, {this, &FutureQueue::OnCurrentEnded})->Run();
}

void FutureQueue::OnCurrentEnded(IFuture& future) {
    // _current is still set during this call, so a future added from it waits in the queue.
    FutureCompleted(future);
    _current = nullptr;
    if (_queue.empty()) AllFuturesCompleted();
    else RunNext();
}

} // namespace Saltwake::Futures
