#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The shipyard's window and slots.
void RegisterShipyardWindows();

/// Lets the world's shipyards open the window. The application calls it once.
void LinkShipyardWindows();

} // namespace Saltwake::World
