#pragma once

#include "Base/Signal.h"
#include "Runtime/Futures/IFuture.h"

#include <deque>

namespace Saltwake::Futures {

/// Runs futures one after another as they come in. It is not a future itself, and never ends.
class FutureQueue final : public Object {
public:
    /// Refuses none and a future that has ended.
    bool AddFuture(Ref<IFuture> future);
    /// The futures that are waiting, without the running one.
    FutureList Futures() const { return {_queue.begin(), _queue.end()}; }
    int FuturesCount() const { return static_cast<int>(_queue.size()); }

    void CancelCurrent();
    /// Cancels the waiting futures; the running one goes on.
    void Cancel();

    Signal<IFuture&> FutureCompleted;
    Signal<> AllFuturesCompleted;

private:
    void RunNext();
    void OnCurrentEnded(IFuture& future);

    std::deque<Ref<IFuture>> _queue;
    Ref<IFuture> _current;
};

} // namespace Saltwake::Futures
