#pragma once

#include "World/Game.WorldLocation/Library.h"

/// The world dungeons: a hub from which the party goes down into the dungeon's encounters.
namespace Saltwake::WorldDungeon {

using namespace Game;
using namespace World;
using namespace WorldLocation;

} // namespace Saltwake::WorldDungeon
