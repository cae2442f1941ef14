#pragma once

#include "World/Game.World/Library.h"

/// The encounter: the party fights through a run of rooms to its exit or its boss.
namespace Saltwake::WorldEncounter {

using namespace Game;
using namespace World;

} // namespace Saltwake::WorldEncounter
