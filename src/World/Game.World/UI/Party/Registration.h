#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The party window, the greeting of new heroes and the one-page lessons.
void RegisterPartyWindows();

/// Lets the main menu, the HUD, the reward panel, the party view and the shop's windows reach them, and
/// makes the greeting's service with the world's. The application calls it once, after the tutorial's hold
/// on the HUD.
void LinkPartyWindows();

/// Opens the party window on the current canvas, hiding the window below.
bool OpenCreatePartyWindow();

} // namespace Saltwake::World
