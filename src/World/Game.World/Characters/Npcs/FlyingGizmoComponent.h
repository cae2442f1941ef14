#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// Shows a developer where a flying enemy is heading. The game does not read it.
struct FlyingGizmoComponent final : Component {
    Vector3 TargetPos;
};

} // namespace Saltwake::World
