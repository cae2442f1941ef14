/*
 * Spreads small jobs over worker threads while the main thread can still take each of them back.
 * Tasks gather in the open group, which goes onto a mutex-guarded deque; from then on workers and
 * the main thread compete for each task through its atomic step, so that one of them alone runs
 * it. A group's counter tells when nobody works on it any longer, and only then are its slots used
 * again. FinishAll closes the round, which voids the tickets given out before.
 */
#include "Engine/WorkerPool.h"

#include "Base/Log.h"

#include <algorithm>
#include <span>

namespace Saltwake::Engine {

WorkerPool::WorkerPool(int threads) {
    for (int index = 0; index < threads; ++index) _threads.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    // Empties the deque, so that the workers woken below find nothing left and return.
    FinishAll();
    {
        // Set under the mutex, or a worker that has just tested its condition but does not sleep
        // yet could miss the wake-up and never be joined.
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

int WorkerPool::DefaultThreads() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Three cores give 1 thread. An unknown count is reported as 0, and the clamp turns the
    // resulting -2 into no workers.
    return std::clamp(cores - 2, 0, MostThreads);
}

WorkerPool::Ticket WorkerPool::Queue(Work work, void* subject, int weight) {
    if (_threads.empty()) {
        Task task;
        task.Job = work;
        task.Subject = subject;
        Perform(task);
        Report(task);
        // The task has already run and been reported, and an empty ticket makes `Finish` do
        // nothing.
        return {};
    }
    // Groups are held by pointer, so that growing the vector does not move tasks that workers and
    // tickets point to.
    if (_open == _groups.size()) _groups.push_back(std::make_unique<Group>());
    Group& group = *_groups[_open];
    Task& task = group.Tasks[static_cast<std::size_t>(group.Count++)];
    task.Job = work;
    task.Subject = subject;
    task.Owner = &group;
    // Relaxed order is enough while filling a group: workers first see it through the mutex in
    // `Flush`.
    task.Now.store(Queued, std::memory_order_relaxed);
    group.Left.fetch_add(1, std::memory_order_relaxed);
    group.Weight += weight;
    // Three tasks of weight 700 reach 2100, so the third one hands the group over.
    if (group.Count == GroupTasks || group.Weight >= GroupWeight) Flush();
    Ticket ticket;
    ticket._task = &task;
    ticket._round = _round;
    return ticket;
}

void WorkerPool::Flush() {
    if (_open == _groups.size() || _groups[_open]->Count == 0) return;
    Group& group = *_groups[_open++];
    // The worker's own share, which it gives back when it has been through the tasks.
    group.Left.fetch_add(1, std::memory_order_relaxed);
    bool idle = false;
    {
        const std::scoped_lock lock(_mutex);
        _handedOver.push_back(&group);
        idle = _idle > 0;
    }
    // A busy worker looks at the deque again before it sleeps, so a wake-up is needed only if one
    // was already waiting.
    if (idle) _wake.notify_one();
}

void WorkerPool::Finish(Ticket& ticket) {
    const Ticket taken = std::exchange(ticket, {});
    Task* const task = taken._task;
    // The round is compared before the task is touched, since after `FinishAll` the same slot may
    // hold a different task.
    if (!task || taken._round != _round) return;
    if (Take(*task)) Perform(*task);
    else WaitFor(task->Now, Done);
    // Whoever ran the task published `Done` with release order after storing the error, so the
    // error can be read here.
    Report(*task);
}

void WorkerPool::FinishAll() {
    if (_groups.empty()) return;
    {
        // What no worker has begun yet is gone through here.
        const std::scoped_lock lock(_mutex);
        // Takes back the share that `Flush` added for a worker. No worker will return it now, and
        // the wait below would never end.
        for (Group* group : _handedOver) group->Left.fetch_sub(1, std::memory_order_relaxed);
        _handedOver.clear();
    }
    // Includes the open group, which was not flushed and so carries no worker's share.
    const std::size_t used = std::min(_groups.size(), _open + 1);
    for (std::size_t index = 0; index < used; ++index) {
        Group& group = *_groups[index];
        for (Task& task : std::span(group.Tasks).first(static_cast<std::size_t>(group.Count))) {
            if (group.Left.load(std::memory_order_acquire) == 0) break;
            if (Take(task)) Perform(task);
        }
        // Waits for the group, not just its tasks: a worker may still be walking through it, and
        // it reads `Count`, which is reset below.
        WaitFor(group.Left, 0);
        if (group.Failed.load(std::memory_order_relaxed)) {
            for (Task& task : std::span(group.Tasks).first(static_cast<std::size_t>(group.Count)))
                Report(task);
        }
        group.Failed.store(false, std::memory_order_relaxed);
        group.Count = 0;
        group.Weight = 0;
    }
    _open = 0;
    ++_round;
}

bool WorkerPool::Take(Task& task) {
    int queued = Queued;
    return task.Now.compare_exchange_strong(queued, Running, std::memory_order_acquire);
}

void WorkerPool::Perform(Task& task) {
    try {
        task.Job(task.Subject);
    } catch (...) {
        task.Error = std::current_exception();
        if (task.Owner) task.Owner->Failed.store(true, std::memory_order_relaxed);
    }
    Group* const owner = task.Owner;
    task.Now.store(Done, std::memory_order_release);
    task.Now.notify_all();
    // The count goes down last, because the main thread may reset the group as soon as it reaches
    // 0.
    if (owner && owner->Left.fetch_sub(1, std::memory_order_acq_rel) == 1) owner->Left.notify_all();
}

void WorkerPool::Report(Task& task) {
    const std::exception_ptr error = std::exchange(task.Error, {});
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& failure) {
        Log::Error("A task of the workers failed: {}", failure.what());
    } catch (...) {
        Log::Error("A task of the workers failed");
    }
}

void WorkerPool::WaitFor(const std::atomic<int>& value, int until) {
    // A wait ends once the value differs from `now`, which need not be `until` yet: a task may
    // have gone only from queued to running.
    for (int now = value.load(std::memory_order_acquire); now != until;
         now = value.load(std::memory_order_acquire))
        value.wait(now, std::memory_order_acquire);
}

void WorkerPool::Loop() {
    std::unique_lock lock(_mutex);
    while (true) {
        ++_idle;
        _wake.wait(lock, [this] { return _stopping || !_handedOver.empty(); });
        --_idle;
        // An empty deque here means that the pool is stopping; groups still handed over are worked
        // through before a worker ends.
        if (_handedOver.empty()) return;
        Group& group = *_handedOver.front();
        _handedOver.pop_front();
        lock.unlock();
        for (Task& task : std::span(group.Tasks).first(static_cast<std::size_t>(group.Count))) {
            if (Take(task)) Perform(task);
        }
        if (group.Left.fetch_sub(1, std::memory_order_acq_rel) == 1) group.Left.notify_all();
        lock.lock();
    }
}

} // namespace Saltwake::Engine
