#pragma once

#include "Runtime/ZelmoFrameworkV2/LoopFutures/FutureBehaviour.h"

namespace Saltwake::Zelmo {

/// Calls an action in every pass of a loop, until the action or anyone else ends the future.
class UpdateLoopFuture final : public FutureBehaviour {
public:
    UpdateLoopFuture() = default;
    UpdateLoopFuture(FutureListener updateAction, int loop);

    /// Sets a kept future up again and returns it.
    Ref<UpdateLoopFuture> Initialize(FutureListener updateAction, int loop);

private:
    void OnRun() override;
    void OnComplete() override { _updateAction = nullptr; }
    void OnAbandon() override { _updateAction = nullptr; }
    void Update() { _updateAction(*this); }

    FutureListener _updateAction;
    int _loop = Loops::Timer;
};

} // namespace Saltwake::Zelmo
