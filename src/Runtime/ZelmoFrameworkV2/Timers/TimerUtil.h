#pragma once

#include "Runtime/ZelmoFrameworkV2/Timers/TimerBase.h"

/// Makes running timers. `period` is in seconds; a `once` timer drops itself after its first call; without
/// `callInCurrentFrame` each call comes one pass after it fell due.
namespace Saltwake::Zelmo::TimerUtil {

/// Counts the loop's scaled time.
Ref<ITimer> Create(int loop, float period, ITimer::Handler handler, bool once, bool callInCurrentFrame);
Ref<ITimer> Create(int loop, float period, ITimer::Handler handler, Ref<Object> obj, bool once,
                   bool callInCurrentFrame);

/// Counts real time.
Ref<ITimer> CreateRealtime(int loop, float period, ITimer::Handler handler, bool once,
                           bool callInCurrentFrame);
Ref<ITimer> CreateRealtime(int loop, float period, ITimer::Handler handler, Ref<Object> obj, bool once,
                           bool callInCurrentFrame);

} // namespace Saltwake::Zelmo::TimerUtil
