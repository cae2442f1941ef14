#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// The windows' classes and views, with the world's other components.
void RegisterQuestWindowComponents();

/// Registers the quest board and dungeon entrance windows' openers, so that the world's objects open them.
void RegisterQuestWindows();

} // namespace Saltwake::World
