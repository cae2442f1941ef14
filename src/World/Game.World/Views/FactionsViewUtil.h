#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class Faction;
} // namespace Saltwake::Models

/// How the player's standing with a faction is shown.
namespace Saltwake::World::FactionsViewUtil {

std::string GetReputationLevelName(const Faction& faction, bool colorized);
std::string GetReputationLevelName(int level, bool colorized);

/// From 0 to 1, on the way to the next level.
float GetReputationProgress(const Faction& faction);

} // namespace Saltwake::World::FactionsViewUtil
