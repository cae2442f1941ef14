#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Game {

/// Why the player may not steer at the moment.
enum class DisableControlCauseEnum {
    SpecialMoving,
    Sliding,
    WalkThroughTheDoor,
    Boating,
    Pushed,
    Stunned,
    DiedInWater,
    UI
};

} // namespace Saltwake::Game
