#pragma once

#include "Base/Object.h"
#include "Base/Signal.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace Saltwake::Engine {

/// Work that finishes later on the main thread, never inside the call that began it, so there is
/// always time to subscribe. The engine keeps it alive until then. A failure is logged.
class Operation : public Object {
public:
    enum class Status { Running, Succeeded, Failed };
    enum class Timing {
        /// Begun from another's completion, it may follow in the same frame, so a chain of a
        /// hundred small loads does not take a hundred frames.
        Soon,
        /// What the last scene change brought gets a frame to start before the next one.
        NextFrame,
    };

    /// Raised once, on success and on failure.
    Signal<> Completed;

    Status GetStatus() const { return _status; }
    bool IsDone() const { return _status != Status::Running; }
    bool Succeeded() const { return _status == Status::Succeeded; }
    const std::string& ErrorText() const { return _error; }

    /// Queues the work, which fails the operation by throwing.
    void Begin(Timing timing, std::function<void()> work);

private:
    friend class Application;

    /// Works through the queue; what does not fit into the budget waits for the next frame.
    static void RunQueued(std::optional<std::chrono::milliseconds> budget);
    static void AbandonQueued();
    void Run();

    std::function<void()> _work;
    Status _status = Status::Running;
    std::string _error;
};

/// An operation with a result, which keeps its default value until the operation succeeds.
template <class T>
class OperationOf final : public Operation {
public:
    T Result{};
};

} // namespace Saltwake::Engine
