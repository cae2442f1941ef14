#pragma once

#include "Base/Clock.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerBase.h"

namespace Saltwake::Zelmo {

/// Counts the scaled delta time of its loop, so it stands still while it is paused or its loop is off.
class DeltaTimeTimer final : public TimerBase {
public:
    DeltaTimeTimer(int loop, float period, bool once) : TimerBase(loop, period, once) {}

    void Reset() override { _timeElapsed = 0; }

private:
    void Measure() override;
    bool ConsumePeriod() override;

    float _timeElapsed = 0;
};

/// Counts real time in whole milliseconds. What one period overshoots is taken off the next.
class RealtimeTimer final : public TimerBase {
public:
    RealtimeTimer(int loop, float period, bool once) : TimerBase(loop, period, once) {}

    void Reset() override { _stopwatch.Restart(); }

private:
    void Measure() override;
    bool ConsumePeriod() override;

    Stopwatch _stopwatch;
    float _elapsedMs = 0;
    float _offsetMs = 0;
};

} // namespace Saltwake::Zelmo
