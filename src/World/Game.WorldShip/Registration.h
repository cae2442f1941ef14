#pragma once

#include "World/Game.WorldShip/Library.h"

namespace Saltwake::WorldShip {

/// Makes the ship's components and UI known. The game and the content checker call it; it is safe to repeat.
void RegisterShipComponents();

} // namespace Saltwake::WorldShip
