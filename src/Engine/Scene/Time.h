#pragma once

#include <cstdint>

namespace Saltwake::Engine {

/// The game's time in seconds, as of the start of the current frame. It begins at zero with the
/// `Application`, and a frame that took too long counts only as `MaxDeltaTime`.
class Time {
public:
    static constexpr float MaxDeltaTime = 0.1f;

    /// The length of this frame or, inside a fixed step, of that step.
    static float DeltaTime();
    static constexpr float FixedDeltaTime() { return 0.02f; }
    /// The frame length averaged over the last few frames.
    static float SmoothDeltaTime();
    static float Now();
    /// The same without the loss of precision that a long session brings.
    static double PreciseNow();
    /// The number of frames begun so far.
    static std::int64_t FrameCount();

private:
    friend class Application;

    static void Reset();
    static void BeginFrame(float seconds);
    /// Enters the next fixed step that is due; when none is, returns to frame time and says false.
    static bool NextFixedStep();
};

} // namespace Saltwake::Engine
