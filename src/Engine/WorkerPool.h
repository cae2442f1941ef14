#pragma once

#include "Engine/Module.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Saltwake::Engine {

/// A few threads that take small tasks off the main thread within a frame. The main thread queues
/// them as the frame goes and hands them over a group at a time; before it reads or changes what a
/// task works on, it takes the task back with `Finish`, which waits for a worker that has begun it
/// or else runs it at once. Every task has ended by the end of its frame, so that no work runs on
/// across frames, a section switch or the application's end. What a task throws is logged by the
/// main thread. Without workers a task runs as it is queued.
class WorkerPool final : public ModuleOf<WorkerPool> {
    struct Task;

public:
    using Work = void (*)(void* subject);

    /// Names a queued task until it is finished or its frame ends.
    class Ticket {
    public:
        explicit operator bool() const { return _task; }

    private:
        friend class WorkerPool;
        Task* _task = nullptr;
        std::uint64_t _round = 0;
    };

    /// A group goes to the workers once it holds this many tasks, or this much weight: a few a frame,
    /// since each that wakes a worker costs the main thread a call into the kernel.
    static constexpr int GroupTasks = 64;
    static constexpr int GroupWeight = 2048;
    static constexpr int MostThreads = 2;

    explicit WorkerPool(int threads = DefaultThreads());
    ~WorkerPool() override;

    /// None on a machine of two cores or fewer, where they would only take turns with the main thread.
    static int DefaultThreads();
    int Threads() const { return static_cast<int>(_threads.size()); }

    /// `work(subject)` is to run before the frame ends. `weight` is a rough measure of its cost, by
    /// which tasks are gathered into groups of like size. Main thread only, as are the rest.
    Ticket Queue(Work work, void* subject, int weight = 1);
    /// Hands over the group being gathered.
    void Flush();
    /// Until the task has run, here if no worker has begun it. Empties the ticket.
    void Finish(Ticket& ticket);
    /// Until every task queued so far has run.
    void FinishAll();

    void OnAfterLateUpdate() override { Flush(); }
    void OnFrameEnd() override { FinishAll(); }

private:
    enum Step : int { Queued, Running, Done };
    struct Group;

    struct Task {
        Work Job = nullptr;
        void* Subject = nullptr;
        Group* Owner = nullptr;
        std::atomic<int> Now = Queued;
        std::exception_ptr Error;
    };
    struct Group {
        /// Its tasks not yet run, and one more while a worker goes through them.
        std::atomic<int> Left = 0;
        std::atomic<bool> Failed = false;
        int Count = 0;
        int Weight = 0;
        std::array<Task, GroupTasks> Tasks;
    };

    /// Whoever changes it from queued to running runs it.
    static bool Take(Task& task);
    static void Perform(Task& task);
    /// Logs what it threw, once.
    static void Report(Task& task);
    static void WaitFor(const std::atomic<int>& value, int until);
    void Loop();

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Group*> _handedOver;
    int _idle = 0;
    bool _stopping = false;

    /// Kept from frame to frame; those before `_open` are handed over.
    std::vector<std::unique_ptr<Group>> _groups;
    std::size_t _open = 0;
    /// Counts the frames, so that a ticket of an earlier one is known to be finished.
    std::uint64_t _round = 1;
};

} // namespace Saltwake::Engine
