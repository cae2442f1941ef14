#include "Engine/Assets/Operation.h"

#include "Base/Log.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>

namespace Saltwake::Engine {
namespace {

/// Keeps the frames coming even if a failed load is retried from its own completion for ever.
constexpr int MaxOperationsPerFrame = 2000;

std::deque<Ref<Operation>> due;
std::deque<Ref<Operation>> dueNextFrame;
bool draining = false;

} // namespace

void Operation::Begin(Timing timing, std::function<void()> work) {
    _work = std::move(work);
    (draining && timing == Timing::NextFrame ? dueNextFrame : due).emplace_back(this);
}

void Operation::RunQueued(std::optional<std::chrono::milliseconds> budget) {
    const auto start = std::chrono::steady_clock::now();
    draining = true;
    for (int count = 0; count < MaxOperationsPerFrame && !due.empty(); ++count) {
        const Ref<Operation> operation = std::move(due.front());
        due.pop_front();
        operation->Run();
        if (budget && std::chrono::steady_clock::now() - start >= *budget) break;
    }
    draining = false;
    // Moved over rather than exchanged for a new list, which would allocate every frame.
    std::ranges::move(dueNextFrame, std::back_inserter(due));
    dueNextFrame.clear();
}

void Operation::AbandonQueued() {
    for (const auto& operation : std::exchange(due, {})) {
        operation->_work = nullptr;
        operation->Completed.Clear();
    }
}

void Operation::Run() {
    try {
        std::exchange(_work, nullptr)();
        _status = Status::Succeeded;
    } catch (const std::exception& error) {
        _status = Status::Failed;
        _error = error.what();
        Log::Error("{}", _error);
    }
    Log::Guarded([this] { Completed(); });
    Completed.Clear();
}

} // namespace Saltwake::Engine
