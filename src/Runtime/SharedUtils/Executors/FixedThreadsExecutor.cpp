/*
 * Spreads futures over several single-thread executors by the length of their queues, and passes
 * Shutdown and Join on to each in turn.
 */
#include "Runtime/SharedUtils/Executors/FixedThreadsExecutor.h"

#include "Runtime/SharedUtils/Executors/SingleThreadExecutor.h"

#include <algorithm>

namespace Saltwake::SharedUtils {

FixedThreadsExecutor::FixedThreadsExecutor(int threadsCount, ThreadPriority priority) {
    // Enqueue relies on this: with no threads, min_element would return the end, which must not be
    // dereferenced.
    if (threadsCount < 1) throw ArgumentError("An executor needs at least one thread");
    for (int i = 0; i < threadsCount; ++i) {
        _threads.push_back(New<SingleThreadExecutor>(priority));
    }
}

int FixedThreadsExecutor::TaskCount() const {
    int count = 0;
    for (const auto& thread : _threads) {
        count += thread->TaskCount();
    }
    return count;
}

void FixedThreadsExecutor::Shutdown() {
    for (const auto& thread : _threads) {
        thread->Shutdown();
    }
}

void FixedThreadsExecutor::Join() {
    for (const auto& thread : _threads) {
        thread->Join();
    }
}

void FixedThreadsExecutor::Enqueue(Ref<IFuture> future) {
    // The counts are read one by one without a common lock, so the choice is an estimate. A thread
    // busy with its last future counts as 0, the same as an idle one.
    const auto leastLoaded = std::ranges::min_element(
        _threads, {}, [](const Ref<IExecutor>& thread) { return thread->TaskCount(); });
    (*leastLoaded)->Execute(std::move(future));
}

} // namespace Saltwake::SharedUtils
