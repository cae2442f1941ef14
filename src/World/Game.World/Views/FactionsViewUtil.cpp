/*
 * Builds the localization key for a reputation level and measures progress between the thresholds
 * of two neighbouring levels.
 */
#include "World/Game.World/Views/FactionsViewUtil.h"

#include "Model/Game.Models/Factions/Faction.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::World::FactionsViewUtil {

std::string GetReputationLevelName(const Faction& faction, bool colorized) {
    return GetReputationLevelName(faction.ReputationLevel(), colorized);
}

std::string GetReputationLevelName(int level, bool colorized) {
    return Locale::GetString(fmt::format("Reputation_LevelName_{}{}", colorized ? "Colorized_" : "", level));
}

float GetReputationProgress(const Faction& faction) {
    const int level = faction.ReputationLevel();
    // From this level on there is no next threshold to ask for, so the bar is full.
    if (level >= std::ssize(faction.Description().ReputationLevels)) return 1;
    const int from = faction.GetReputationThreshold(level);
    const int to = faction.GetReputationThreshold(level + 1);
    // Equal thresholds would divide by zero below. With 100 and 300, a reputation of 150 gives
    // 0.25.
    if (from == to) return 0;
    return std::clamp(static_cast<float>(faction.Reputation() - from) / static_cast<float>(to - from), 0.0f,
                      1.0f);
}

} // namespace Saltwake::World::FactionsViewUtil
