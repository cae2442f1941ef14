#pragma once

#include "Runtime/ZelmoFrameworkV2/LoopFutures/FutureBehaviour.h"
#include "Shell/Game/Library.h"
#include <future>

namespace Saltwake::Game {

/// Waits, without blocking, for a task that another thread works on, and ends on the main thread. When
/// the task fails, that is logged and the future is cancelled.
class AsyncAwait2Future final : public FutureBehaviour {
public:
    explicit AsyncAwait2Future(std::shared_future<void> task) : _task(std::move(task)) {}

private:
    void OnRun() override;
    void OnComplete() override {}
    void Check();

    std::shared_future<void> _task;
};

} // namespace Saltwake::Game
