#pragma once

#include "Runtime/Futures/Future.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::Zelmo {

/// Completes at the start of the next pass of a loop. A restart that comes first abandons it.
class SyncLoopFuture final : public Future {
public:
    explicit SyncLoopFuture(int loop = Loops::Timer) : _loop(loop) {}

    /// Sets a kept future up again and returns it.
    Ref<SyncLoopFuture> Initialize(int loop);

    bool IsStranded() const override;

private:
    void OnRun() override;
    void OnComplete() override {}
    void OnSynced() { Complete(false); }

    int _loop;
    int _sessionNumber = 0;
};

} // namespace Saltwake::Zelmo
