#pragma once

#include "Model/Game.Models/Library.h"

namespace Saltwake::Models::RewardsUtils {

/// The result of a simple-resource reward, `amount` times over, for `reward.Award(result)`. Any other kind of
/// reward is an ArgumentError.
Ref<IRewardResult> CombineRewards(IReward& reward, int amount);

} // namespace Saltwake::Models::RewardsUtils
