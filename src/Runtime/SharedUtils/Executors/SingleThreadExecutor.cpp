/*
 * Runs queued futures on one worker thread that sleeps on a condition variable. Enqueue, Shutdown
 * and the worker share the queue and two flags under _mutex: _shutDown asks the worker to end, and
 * _threadAlive tells that it has begun or ended.
 */
#include "Runtime/SharedUtils/Executors/SingleThreadExecutor.h"

#include "Base/Log.h"

namespace Saltwake::SharedUtils {

SingleThreadExecutor::SingleThreadExecutor(ThreadPriority) : _thread([this] { Work(); }) {
    std::unique_lock lock(_mutex);
    // Without this wait, a Join straight after construction could see _threadAlive still false and
    // return at once.
    _changed.wait(lock, [this] { return _threadAlive; });
}

SingleThreadExecutor::~SingleThreadExecutor() {
    if (_thread.joinable()) StopThread();
}

bool SingleThreadExecutor::Alive() const {
    const std::scoped_lock lock(_mutex);
    return !_shutDown;
}

int SingleThreadExecutor::TaskCount() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_tasks.size());
}

void SingleThreadExecutor::Shutdown() {
    const std::scoped_lock shutdownLock(_shutdownMutex);
    // A listener that calls Shutdown again during the cancelling below returns here, as the flag
    // is already set.
    if (!Alive()) return;
    StopThread();

    std::deque<Ref<IFuture>> unstarted;
    {
        const std::scoped_lock lock(_mutex);
        // Taken out under the lock but cancelled outside it, because a listener may call back into
        // this executor and _mutex is not recursive.
        unstarted.swap(_tasks);
    }
    for (const auto& task : unstarted) {
        task->Cancel();
    }
}

void SingleThreadExecutor::Join() {
    std::unique_lock lock(_mutex);
    // Waits for the flag and not on the std::thread, which can be joined only once, so several
    // callers may wait together.
    _changed.wait(lock, [this] { return !_threadAlive; });
}

void SingleThreadExecutor::Enqueue(Ref<IFuture> future) {
    // An empty future would look to Work like the signal to end.
    if (!future) throw ArgumentError("There is no future to execute");
    const std::scoped_lock lock(_mutex);
    _tasks.push_back(std::move(future));
    // Wakes all, because callers of Join wait on the same variable and a single wake-up could go
    // to one of them.
    _changed.notify_all();
}

void SingleThreadExecutor::Work() {
    const auto report = [this](bool alive) {
        const std::scoped_lock lock(_mutex);
        _threadAlive = alive;
        _changed.notify_all();
    };
    report(true);
    while (const Ref<IFuture> task = WaitForTask()) {
        Log::Guarded([&] { task->Run(); });
    }
    report(false);
}

Ref<IFuture> SingleThreadExecutor::WaitForTask() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _shutDown || !_tasks.empty(); });
    // Comes before the queue is read, so what is still queued stays there for Shutdown to cancel.
    if (_shutDown) return nullptr;
    Ref<IFuture> task = std::move(_tasks.front());
    _tasks.pop_front();
    return task;
}

void SingleThreadExecutor::StopThread() {
    {
        const std::scoped_lock lock(_mutex);
        _shutDown = true;
        _changed.notify_all();
    }
    // Outside the lock, since the worker needs _mutex to see the flag and to report its end.
    _thread.join();
}

} // namespace Saltwake::SharedUtils
