#pragma once

#include "Runtime/SharedUtils/Executors/IExecutor.h"

#include <vector>

namespace Saltwake::SharedUtils {

/// A fixed set of single-thread executors. Each future goes to the first one with the shortest queue.
class FixedThreadsExecutor final : public Object, public IExecutor {
public:
    explicit FixedThreadsExecutor(int threadsCount, ThreadPriority priority = ThreadPriority::Normal);

    int TaskCount() const override;
    void Shutdown() override;
    void Join() override;

private:
    void Enqueue(Ref<IFuture> future) override;

    std::vector<Ref<IExecutor>> _threads;
};

} // namespace Saltwake::SharedUtils
