#pragma once

#include "Engine/Input/InputSimulator.h"

#include <functional>

namespace Saltwake::Engine {

/// Down through the platform under the hero's feet, as a player does it: a short jump while crouching, the
/// crouch held a little past the jump. `step` runs that many frames of the game; the fall is the caller's
/// to wait out.
inline void DropThroughThePlatform(const std::function<void(int frames)>& step) {
    InputSimulator::KeyDown("S");
    step(6);
    InputSimulator::KeyDown("Space");
    step(6);
    InputSimulator::KeyUp("Space");
    step(12);
    InputSimulator::KeyUp("S");
}

} // namespace Saltwake::Engine
