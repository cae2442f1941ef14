#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The components of effects, companions, breakables and level decor.
void RegisterEffectComponents();

} // namespace Saltwake::World
