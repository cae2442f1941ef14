#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// Lights the HUD's hero, quest and shop buttons by the badges of whichever player is loaded.
void RegisterBadgeLinks();

} // namespace Saltwake::World
