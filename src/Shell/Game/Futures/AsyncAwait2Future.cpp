/*
 * Polls a shared future from the timer loop and turns its outcome into completion or cancellation.
 */
#include "Shell/Game/Futures/AsyncAwait2Future.h"

#include "Base/Log.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::Game {

void AsyncAwait2Future::OnRun() {
    LoopOn(Loops::Timer, {this, &AsyncAwait2Future::Check});
    Play();
    Check();
}

void AsyncAwait2Future::Check() {
    // A deferred task does not report a timeout, so get() then runs it here, on this thread.
    if (_task.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
    if (Log::Guarded([this] { _task.get(); })) Complete();
    else Cancel();
}

} // namespace Saltwake::Game
