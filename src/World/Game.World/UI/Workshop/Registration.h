#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The production, kitchen, garden and craft windows and their slot widgets.
void RegisterWorkshopWindows();

/// Lets the world's objects open them by their window types. The application calls it once.
void LinkWorkshopWindows();

} // namespace Saltwake::World
