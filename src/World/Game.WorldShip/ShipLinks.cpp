/*
 * Holds the one shared `ShipLinks`, which registration fills and the ship reads.
 */
#include "World/Game.WorldShip/ShipLinks.h"

#include "Engine/ApplicationStatic.h"

namespace Saltwake::WorldShip {

namespace {
ApplicationStatic<ShipLinks> links;
}

ShipLinks& ShipLinks::Instance() {
    return *links;
}

} // namespace Saltwake::WorldShip
