#pragma once

#include "Base/Enum.h"

namespace Saltwake::Models {

enum class CharacterType { Hero, Enemy };
SALTWAKE_ENUM_NAMES(CharacterType, Hero, Enemy)

enum class CharacterSubType { None, Boss, Elite };
SALTWAKE_ENUM_NAMES(CharacterSubType, None, Boss, Elite)

/// The side that a character fights on.
enum class Factions { Hero, Enemy };
SALTWAKE_ENUM_NAMES(Factions, Hero, Enemy)

/// Who may hit whom. Each faction is allied with itself alone.
namespace FactionsUtil {

constexpr bool IsAllyFaction(Factions self, Factions target) {
    return self == target;
}

constexpr bool IsHostileFaction(Factions self, Factions target) {
    return !IsAllyFaction(self, target);
}

} // namespace FactionsUtil

} // namespace Saltwake::Models
