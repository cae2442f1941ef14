#pragma once

#include "World/Game.WorldShip/Library.h"

namespace Saltwake::WorldShip {

/// Makes the windows of the deck's buildings, the boiler and the cabin known, and hands them to the ship.
void RegisterShipRoomWindows();

} // namespace Saltwake::WorldShip
