#pragma once

#include "Base/Enum.h"

namespace Saltwake::Game {

/// Each is also the name of the scene that holds the section.
enum class SectionName { Start, World, Encounter, Town, Ship, Location, WorldDungeon };
SALTWAKE_ENUM_NAMES(SectionName, Start, World, Encounter, Town, Ship, Location, WorldDungeon)

} // namespace Saltwake::Game
