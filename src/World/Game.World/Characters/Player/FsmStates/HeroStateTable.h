#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

class HeroController;

/// Fills the controller's machine with every state. Those that its hero does not list start disabled.
void AddHeroStates(HeroController& controller);

} // namespace Saltwake::World
