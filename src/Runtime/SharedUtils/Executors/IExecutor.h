#pragma once

#include "Base/Object.h"
#include "Runtime/Futures/IFuture.h"
#include "Runtime/SharedUtils/Library.h"

namespace Saltwake::SharedUtils {

/// A wish only: no platform that the game runs on lets it raise a thread, and lowering the one that saves
/// would gain nothing.
enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

/// Runs thread-safe futures off the main thread. Their listeners run there too, and get back to the main
/// thread with EngineLoopManager::Sync.
class IExecutor {
public:
    virtual ~IExecutor() = default;

    /// The futures still queued; one that is running does not count.
    virtual int TaskCount() const = 0;

    /// Waits for the running future and cancels the queued ones. Nothing runs afterwards.
    virtual void Shutdown() = 0;

    /// Queues the future and returns it. Callable from any thread.
    template <class T>
    Ref<T> Execute(Ref<T> future) {
        Enqueue(future);
        return future;
    }

    /// Waits until the threads have ended, which only Shutdown brings about.
    virtual void Join() = 0;

private:
    virtual void Enqueue(Ref<IFuture> future) = 0;
};

} // namespace Saltwake::SharedUtils
