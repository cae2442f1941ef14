/*
 * Measures time for the two timers: one sums its loop's delta times, the other reads a stopwatch.
 */
#include "Runtime/ZelmoFrameworkV2/Timers/Timers.h"

#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"

namespace Saltwake::Zelmo {

void DeltaTimeTimer::Measure() {
    _timeElapsed += EngineLoopManager::GetLoopTime(Loop())->DeltaTime();
}

// Takes one period at a time: with a period of 0.5 and 1.25 elapsed, 0.75 stays for the next pass.
bool DeltaTimeTimer::ConsumePeriod() {
    if (_timeElapsed >= Period()) {
        _timeElapsed -= Period();
        return true;
    }
    return false;
}

void RealtimeTimer::Measure() {
    _elapsedMs = static_cast<float>(_stopwatch.ElapsedMs());
}

bool RealtimeTimer::ConsumePeriod() {
    const float periodMs = Period() * 1000;
    if (periodMs <= _offsetMs + _elapsedMs) {
        // With a period of 1000 ms, a reading of 1030 leaves an offset of 30, so the next period
        // is over at 970, which brings the offset back to 0.
        _offsetMs += _elapsedMs - periodMs;
        _stopwatch.Restart();
        return true;
    }
    return false;
}

} // namespace Saltwake::Zelmo
