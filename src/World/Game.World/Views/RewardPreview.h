#pragma once

#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "World/Game.World/Library.h"

/// What a reward would give, for display. `Reward::Calculate` will not do for that: it draws from the saved
/// random streams, opens heroes, makes drops and remembers picks, none of which the server would repeat.
///
/// A preview leaves the player as it was. Its results have the usual kinds, but must never be awarded: the
/// model that one names may be a stand-in outside the tree, so compare descriptions and not models.
namespace Saltwake::World::RewardPreview {

Ref<IRewardResult> Calculate(IReward& reward);

/// What `amount` times a simple-resource reward would give, as `RewardsUtils::CombineRewards` awards it.
/// Throws ArgumentError for any other kind.
Ref<IRewardResult> CalculateCombined(IReward& reward, int amount);

/// One result for each single reward within, whatever its chance or condition.
std::vector<Ref<IRewardResult>> CalculateEach(IReward& reward);

/// The description that the reward's "choice" or "path" names; null when a selector finds none.
IDescription* FindTarget(const IReward& reward);

} // namespace Saltwake::World::RewardPreview
