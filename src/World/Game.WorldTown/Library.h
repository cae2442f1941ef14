#pragma once

#include "World/Game.WorldLocation/Library.h"

/// The towns, where nobody fights: the party walks among the townsfolk and their doors.
namespace Saltwake::WorldTown {

using namespace Game;
using namespace World;
using namespace WorldLocation;

} // namespace Saltwake::WorldTown
