#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The argument of a character's message that spawns an effect.
struct EventSpawnEffectParams final : Object {
    Vector3 Point;
    bool UsePosition = false;
    bool UseYOnly = false;
    bool UseGlobalLightColor = false;
};

} // namespace Saltwake::World
