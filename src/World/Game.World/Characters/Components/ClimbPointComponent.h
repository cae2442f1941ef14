#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// Marks the point with which a climbing hero grabs a ledge.
struct ClimbPointComponent final : Component {};

} // namespace Saltwake::World
