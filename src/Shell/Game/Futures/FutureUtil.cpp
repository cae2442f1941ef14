/*
 * Builds futures behind the IFuture interface, so that callers need not know the concrete classes.
 */
#include "Shell/Game/Futures/FutureUtil.h"

#include "Runtime/Futures/SequenceFuture.h"
#include "Runtime/ZelmoFrameworkV2/LoopFutures/WaitFuture.h"
#include "Shell/Game/Futures/WaitFutures.h"

namespace Saltwake::Game::FutureUtil {

Ref<IFuture> Coroutine(Routine routine) {
    return New<CoroutineFuture>(std::move(routine));
}

Ref<IFuture> Wait(float seconds, int loop) {
    return New<WaitFuture>(seconds, loop);
}

Ref<IFuture> Delay(float seconds, Ref<IFuture> future) {
    return New<DelayFuture>(seconds, std::move(future));
}

Ref<IFuture> SequenceFuture(const FutureList& futures) {
    // The qualified name is needed, because inside this namespace plain SequenceFuture means this
    // function and not the class.
    return New<Futures::SequenceFuture>(futures);
}

Ref<IFuture> DummyBreak() {
    return New<DummyBreakFuture>();
}

} // namespace Saltwake::Game::FutureUtil
