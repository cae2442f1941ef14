/*
 * Builds the two kinds of timer and starts them. The overloads without `obj` pass an empty one to
 * those with it, and these hand a new timer to Start.
 */
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"

#include "Runtime/ZelmoFrameworkV2/Timers/Timers.h"

namespace Saltwake::Zelmo {
namespace {

// SetUp comes last because with a period of zero it may call the handler before it returns, and
// the handler must find its object and settings in place. A once-timer started that way with
// `callInCurrentFrame` comes back already dropped.
Ref<ITimer> Start(Ref<TimerBase> timer, ITimer::Handler handler, Ref<Object> obj, bool callInCurrentFrame) {
    timer->SetAvailableToCallInCurrentFrame(callInCurrentFrame);
    timer->SetHandler(std::move(handler));
    timer->SetObj(std::move(obj));
    timer->SetUp();
    return timer;
}

} // namespace

Ref<ITimer> TimerUtil::Create(int loop, float period, ITimer::Handler handler, bool once,
                              bool callInCurrentFrame) {
    return Create(loop, period, std::move(handler), {}, once, callInCurrentFrame);
}

Ref<ITimer> TimerUtil::Create(int loop, float period, ITimer::Handler handler, Ref<Object> obj, bool once,
                              bool callInCurrentFrame) {
    return Start(New<DeltaTimeTimer>(loop, period, once), std::move(handler), std::move(obj),
                 callInCurrentFrame);
}

Ref<ITimer> TimerUtil::CreateRealtime(int loop, float period, ITimer::Handler handler, bool once,
                                      bool callInCurrentFrame) {
    return CreateRealtime(loop, period, std::move(handler), {}, once, callInCurrentFrame);
}

Ref<ITimer> TimerUtil::CreateRealtime(int loop, float period, ITimer::Handler handler, Ref<Object> obj,
                                      bool once, bool callInCurrentFrame) {
    return Start(New<RealtimeTimer>(loop, period, once), std::move(handler), std::move(obj),
                 callInCurrentFrame);
}

} // namespace Saltwake::Zelmo
