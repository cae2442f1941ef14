/*
 * Sells one unit through the shared award-and-pay path, or several at once with a single payment
 * and a single combined result. Both ways end in the same BuyOffer event.
 */
#include "Model/Game.Models/Shops/IAShopSimpleOffer.h"

#include "Base/Numbers.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Common/RewardsUtils.h"
#include "Model/Game.Models/Resources/ResourceRules.h"

namespace Saltwake::Models {

void IAShopSimpleOffer::Buy() {
    RefuseUnless(CheckPrice());
    Call(Categories().BuyOffer, AwardAndPay({Description().Reward}));
}

void IAShopSimpleOffer::Buy(int multiplier) {
    if (multiplier < 1) throw ArgumentError("multiplier <= 0");
    IPrice& price = *Description().Price;
    const Ref<IReward>& reward = Description().Reward;
    // The whole amount is checked and paid in one go: 3 units at 50 need 150, so the player gets
    // either all of them or none.
    const int total = Numbers::WrappingMultiply(multiplier, price.GetAmount());
    RefuseUnless(price.Check(total));
    // Combining would refuse it too, but only after the payment.
    if (!Is<SimpleResourceReward>(reward)) throw ArgumentError("Wrong type of Reward");

    price.Pay(total);
    const Ref<IRewardResult> result = RewardsUtils::CombineRewards(*reward, multiplier);
    // Passes in the combined result, so the reward is awarded once and not once per unit.
    reward->Award(result);
    Call(Categories().BuyOffer, {.Rewards = {reward}, .RewardResults = {result}});
}

} // namespace Saltwake::Models
