#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The components of projectiles, emitters and drops.
void RegisterProjectileComponents();

} // namespace Saltwake::World
