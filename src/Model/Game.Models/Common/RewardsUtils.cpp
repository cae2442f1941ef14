/*
 * Multiplies a calculated reward, so that many copies can be awarded in one go.
 */
#include "Model/Game.Models/Common/RewardsUtils.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/Resources/ResourceRules.h"

namespace Saltwake::Models::RewardsUtils {

Ref<IRewardResult> CombineRewards(IReward& reward, int amount) {
    const Ref<IRewardResult> result = reward.Calculate();
    auto* resource = As<SimpleResourceRewardResult>(result);
    if (!resource) throw ArgumentError("Wrong type of Reward (parameter 'reward')");
    // Changes the calculated result itself: an amount of 5 taken 3 times becomes 15. The product
    // wraps on overflow.
    resource->ChangeAmount(Numbers::WrappingMultiply(amount, resource->Amount));
    return result;
}

} // namespace Saltwake::Models::RewardsUtils
