/*
 * Keeps one clock for the whole program: BeginFrame moves it on by the clamped frame length, and
 * NextFixedStep lets a second clock catch up in equal steps.
 */
#include "Engine/Scene/Time.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

constexpr float SmoothingWeight = 0.2f;

struct {
    double Now = 0;
    double FixedNow = 0;
    float Delta = 0;
    float SmoothDelta = 0;
    std::int64_t Frames = 0;
    bool InFixedStep = false;
} state;

} // namespace

float Time::DeltaTime() {
    return state.InFixedStep ? FixedDeltaTime() : state.Delta;
}

float Time::SmoothDeltaTime() {
    return state.SmoothDelta;
}

float Time::Now() {
    return static_cast<float>(state.Now);
}

double Time::PreciseNow() {
    return state.Now;
}

std::int64_t Time::FrameCount() {
    return state.Frames;
}

void Time::Reset() {
    state = {};
}

void Time::BeginFrame(float seconds) {
    state.Delta = std::min(seconds, MaxDeltaTime);
    // The first frame has nothing to be averaged with and counts whole; after 0.02, a frame of
    // 0.07 gives 0.02 + 0.05 * 0.2 = 0.03.
    state.SmoothDelta += (state.Delta - state.SmoothDelta) * (state.Frames ? SmoothingWeight : 1);
    state.Now += state.Delta;
    ++state.Frames;
}

bool Time::NextFixedStep() {
    // What is left over waits: a first frame of 0.05 gives two steps and keeps 0.01.
    state.InFixedStep = state.FixedNow + FixedDeltaTime() <= state.Now;
    if (state.InFixedStep) state.FixedNow += FixedDeltaTime();
    return state.InFixedStep;
}

} // namespace Saltwake::Engine
