#pragma once

#include "Shell/Game/Library.h"

/// What lives in every level: the characters, their fights, and the level's own moving parts.
namespace Saltwake::World {

using namespace Game;

} // namespace Saltwake::World
