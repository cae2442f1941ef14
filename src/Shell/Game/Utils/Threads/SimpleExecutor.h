#pragma once

#include "Shell/Game/Library.h"

#include <functional>
#include <memory>
#include <stop_token>

namespace Saltwake::Game {

/// Runs jobs one at a time, in the order they were added, on one background thread of its own. The thread
/// never holds the process up: cancelling stops it at its next wait and drops the jobs still queued.
class SimpleExecutor final {
public:
    using Job = std::function<void()>;
    enum class Priority { Low, Normal, High };

    explicit SimpleExecutor(Priority priority = Priority::Normal);
    ~SimpleExecutor();
    SimpleExecutor(const SimpleExecutor&) = delete;
    SimpleExecutor& operator=(const SimpleExecutor&) = delete;

    /// Returns at once. A job added after cancelling is never run.
    void AddJob(Job job);
    /// The jobs queued and not yet taken.
    int JobsCount() const;
    /// Whether a job is queued or running.
    bool IsBusy() const;

    /// Stops the thread and drops the jobs still queued; a job that is running completes.
    void Cancel();
    /// The source whose cancellation does what Cancel does: stopping it drops the queued jobs, refuses new
    /// ones and ends the thread at its next wait.
    std::stop_source Cancellation() const;

    /// What the thread and the executor share; the thread may outlive the executor.
    struct Shared;

private:
    std::shared_ptr<Shared> _shared;
};

} // namespace Saltwake::Game
