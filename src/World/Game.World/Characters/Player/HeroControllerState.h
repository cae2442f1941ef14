#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Collider;
}

namespace Saltwake::World {

/// The movement that one hero hands to the next when the player switches between them.
struct HeroControllerState {
    Vector2 MoveVector;
    float TimeInAir = 0;
    Vector2 Velocity;
    Vector2 LastHorizontalMoveVector;
    bool IsSitting = false;
    bool InWater = false;
    /// Only with `InWater`.
    Weak<Collider> WaterCollider;
    bool IsRunning = false;
};

} // namespace Saltwake::World
