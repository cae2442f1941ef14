#pragma once

#include "Runtime/Futures/CoroutineFuture.h"
#include "Runtime/Futures/FutureTask.h"
#include "Shell/Game/Library.h"

/// Makes the everyday futures. None of them has been run yet:
///
///     FutureUtil::Coroutine(Open(0.5f))->Run();
///     co_yield FutureUtil::Wait(0.2f)->Run();

namespace Saltwake::Game::FutureUtil {

Ref<IFuture> Coroutine(Routine routine);

/// Takes the arguments now, and calls `routine` with them when the future runs.
template <class Function, class... Args>
Ref<IFuture> Coroutine(Function routine, Args... args) {
    return New<CoroutineFuture>(std::move(routine), std::move(args)...);
}

/// A loop of -1 is Loops::Timer. Even a wait of 0 lasts until the loop's next pass.
Ref<IFuture> Wait(float seconds, int loop = -1);
/// Waits on Loops::Timer, runs `future`, and is done when that is.
Ref<IFuture> Delay(float seconds, Ref<IFuture> future);
/// Runs each when the one before it has ended, done or cancelled.
Ref<IFuture> SequenceFuture(const FutureList& futures);
/// Completes as soon as it runs.
Ref<IFuture> DummyBreak();

/// A thread-safe future that calls `action(state)` on the thread that runs it.
template <class T>
Ref<FutureTask<T>> Run(std::type_identity_t<Delegate<void(T)>> action, T state) {
    return New<FutureTask<T>>(std::move(action), std::move(state));
}

} // namespace Saltwake::Game::FutureUtil
