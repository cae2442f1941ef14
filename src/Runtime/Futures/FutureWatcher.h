#pragma once

#include "Runtime/Futures/IFuture.h"

#include <mutex>

namespace Saltwake::Futures {

/// The unfinished futures of one owner, in the order they came, so that they can end with it.
/// A future leaves by itself when it ends, also from a worker thread.
class FutureWatcher final : public Object {
public:
    /// Ignores none, a future that has ended and one that is watched already.
    void AddFuture(Ref<IFuture> future);
    FutureList Futures() const;
    int FuturesCount() const;

    /// Promises are only let go of, since others wait for them too.
    void CancelFutures();
    void ForceCompleteFutures();
    /// Stops watching, and leaves the futures as they are.
    void ForgetFutures();

private:
    void Forget(IFuture& future);

    mutable std::mutex _mutex;
    FutureList _futures;
};

} // namespace Saltwake::Futures
