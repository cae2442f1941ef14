/*
 * Answers every time query from the system clocks, or from two stored counters while a
 * `VirtualClock` exists. Wall time and monotonic time are kept apart, so setting one leaves the
 * other alone.
 */
#include "Base/Clock.h"

#include "Base/Errors.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace Saltwake {
namespace {

// Virtual time counts whole microseconds, so that many small steps add up exactly.
std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualUtcMicroseconds = 0;
std::atomic<int64_t> virtualMonotonicMicroseconds = 0;

// Rounds to the nearest microsecond: a step of 1/60 s adds 16667, so sixty of them make 1.00002 s.
int64_t ToMicroseconds(double seconds) {
    return std::llround(seconds * 1e6);
}

} // namespace

int64_t Clock::UtcNowMs() {
    using namespace std::chrono;
    if (isVirtual) return virtualUtcMicroseconds / 1000;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double Clock::MonotonicSeconds() {
    using namespace std::chrono;
    if (isVirtual) return static_cast<double>(virtualMonotonicMicroseconds) / 1e6;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

VirtualClock::VirtualClock(int64_t utcNowMs) {
    if (isVirtual) throw InvalidOperationError("VirtualClock::VirtualClock/Another one is in charge");
    // Read while the real clock still answers, so monotonic time goes on from its present value.
    // The flag is set last, once both counters are valid.
    virtualMonotonicMicroseconds = ToMicroseconds(Clock::MonotonicSeconds());
    SetUtcNowMs(utcNowMs);
    isVirtual = true;
}

VirtualClock::~VirtualClock() {
    isVirtual = false;
}

void VirtualClock::Advance(double seconds) {
    virtualUtcMicroseconds += ToMicroseconds(seconds);
    virtualMonotonicMicroseconds += ToMicroseconds(seconds);
}

void VirtualClock::SetUtcNowMs(int64_t utcNowMs) {
    virtualUtcMicroseconds = utcNowMs * 1000;
}

int64_t Stopwatch::ElapsedMs() const {
    return ToMicroseconds(ElapsedSeconds()) / 1000;
}

} // namespace Saltwake
