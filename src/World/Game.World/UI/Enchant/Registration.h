#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The enchanting window's classes and views.
void RegisterEnchantWindows();

/// Lets the world's enchanting tables open the window. The application calls it once.
void LinkEnchantWindows();

} // namespace Saltwake::World
