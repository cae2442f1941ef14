#pragma once

#include <cstdint>

namespace Saltwake {

/// The only source of real time in the game, so that a VirtualClock can stand in for all of it.
namespace Clock {

/// Wall-clock time in Unix milliseconds.
int64_t UtcNowMs();
/// Seconds since some moment; never goes back.
double MonotonicSeconds();

} // namespace Clock

/// While one exists, Clock stands still and moves only when told to. One at a time.
class VirtualClock {
public:
    /// 2026-01-05 12:00:00 UTC, a Monday.
    static constexpr int64_t DefaultStartMs = 1'767'614'400'000;

    explicit VirtualClock(int64_t utcNowMs = DefaultStartMs);
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    ~VirtualClock();

    void Advance(double seconds);
    /// Moves the wall clock alone, as a user who sets the device's time does.
    void SetUtcNowMs(int64_t utcNowMs);
};

/// Measures real time from its construction or its last Restart, whatever the game's time scale.
class Stopwatch {
public:
    void Restart() { _start = Clock::MonotonicSeconds(); }
    double ElapsedSeconds() const { return Clock::MonotonicSeconds() - _start; }
    int64_t ElapsedMs() const;

private:
    double _start = Clock::MonotonicSeconds();
};

} // namespace Saltwake
