/*
 * Stores an action and a loop, and joins that loop only when the future runs.
 */
#include "Runtime/ZelmoFrameworkV2/LoopFutures/UpdateLoopFuture.h"

namespace Saltwake::Zelmo {

UpdateLoopFuture::UpdateLoopFuture(FutureListener updateAction, int loop) {
    Initialize(std::move(updateAction), loop);
}

Ref<UpdateLoopFuture> UpdateLoopFuture::Initialize(FutureListener updateAction, int loop) {
    _updateAction = std::move(updateAction);
    _loop = loop;
    return this;
}

void UpdateLoopFuture::OnRun() {
    LoopOn(_loop, {this, &UpdateLoopFuture::Update});
    // The transit starts paused, so joining alone would call nothing.
    Play();
}

} // namespace Saltwake::Zelmo
