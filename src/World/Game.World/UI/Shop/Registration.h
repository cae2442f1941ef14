#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The shop's and the inventory's windows, cells and overlays.
void RegisterShopWindows();

/// Lets the HUD's buttons, the world's objects and the item panels' shop lines open them. The application
/// calls it once.
void LinkShopWindows();

} // namespace Saltwake::World
