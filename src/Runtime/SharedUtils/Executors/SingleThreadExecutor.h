#pragma once

#include "Runtime/SharedUtils/Executors/IExecutor.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Saltwake::SharedUtils {

/// Runs futures one after another on a thread of its own, from construction until Shutdown. A future that
/// throws is logged, and the next one runs.
class SingleThreadExecutor final : public Object, public IExecutor {
public:
    explicit SingleThreadExecutor(ThreadPriority priority = ThreadPriority::Normal);
    ~SingleThreadExecutor() override;

    bool Alive() const;
    int TaskCount() const override;
    void Shutdown() override;
    void Join() override;

private:
    void Enqueue(Ref<IFuture> future) override;
    void Work();
    Ref<IFuture> WaitForTask();
    void StopThread();

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Ref<IFuture>> _tasks;
    bool _shutDown = false;
    bool _threadAlive = false;

    /// Held for the whole of Shutdown; recursive because a cancelled future's listener may call it again.
    std::recursive_mutex _shutdownMutex;
    std::thread _thread;
};

} // namespace Saltwake::SharedUtils
