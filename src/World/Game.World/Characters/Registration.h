#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The components that the templates of heroes and enemies have in common, and those of enemies.
void RegisterCharacterComponents();

} // namespace Saltwake::World
