#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Models {
class CurrentHeroParty;
}

namespace Saltwake::World {

class CharacterView;
class WorldLevelData;

/// An enemy that a skill might aim at, and how far it is.
struct Target {
    Weak<CharacterView> character;
    float distance = 0;
};

/// Orders targets by distance, nearest first; equal distances compare equal.
struct DistanceComparer {
    bool operator()(const Target& first, const Target& second) const {
        return first.distance < second.distance;
    }
};

namespace SkillTargets {

/// The largest distance at which a skill sees an enemy.
inline constexpr float SearchRange = 10;

/// The living enemies within `SearchRange` of `from`, by their target points, nearest first. An enemy behind
/// ground is left out when `hiddenPenalty` is negative, and otherwise counts as that much farther.
std::vector<Target> Find(WorldLevelData& level, Vector3 from, float hiddenPenalty);
/// Whether ground lies between the points.
bool IsHidden(Vector3 from, Vector3 to);

/// The party whose heroes the level shows.
CurrentHeroParty* PartyOf(WorldLevelData* level);

} // namespace SkillTargets

} // namespace Saltwake::World
