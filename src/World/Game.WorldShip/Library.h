#pragma once

#include "World/Game.World/Library.h"

/// The ship: its deck, the sea around it and the voyage across the chart.
namespace Saltwake::WorldShip {

using namespace World;

} // namespace Saltwake::WorldShip
