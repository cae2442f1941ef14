#pragma once

#include "World/Game.World/Library.h"

/// The open-air levels of the islands, and what every play section of an island does alike.
namespace Saltwake::WorldLocation {

using namespace Game;
using namespace World;

} // namespace Saltwake::WorldLocation
