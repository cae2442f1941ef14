#pragma once

#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "World/Game.World/Library.h"

/// How rewards are named, coloured and listed. Items, blueprints, resources and reputation have a name and a
/// rarity; any other kind has the empty text and 0.
namespace Saltwake::World::RewardsViewUtil {

std::string GetRewardName(IReward& reward);
std::string GetRewardName(const IRewardResult* rewardResult);
int GetRewardRarity(IReward& reward);

/// Sums what is alike. What cannot be summed comes first, then stacked items, resources and reputation.
std::vector<Ref<IRewardResult>> CombineRewardResults(const std::vector<Ref<IRewardResult>>& rewardResults);

} // namespace Saltwake::World::RewardsViewUtil
