/*
 * Holds the steps that the kinds of offer share: refusing a purchase, awarding rewards and paying
 * the price. An offer's Buy checks first, then hands its rewards over and passes the returned
 * arguments to its event. The data source and the collection leave the choice of concrete class to
 * the factory.
 */
#include "Model/Game.Models/Shops/IAShopOffer.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Reward.h"
#include "Model/Game.Models/Shops/IAShopOfferFactory.h"

namespace Saltwake::Models {

void IAShopOfferDescription::Initialize() {
    Price = PriceFactory::Create(Node().GetNode("price"), GetContext());
}

void IAShopRewardOfferDescription::Initialize() {
    // Creates the price. Without this call Price would stay unset for every offer with a fixed
    // reward.
    IAShopOfferDescription::Initialize();
    Reward = RewardFactory::Create(Node().GetNode("reward"), GetContext());
}

bool IAShopOffer::CheckPrice() {
    return Description().Price->Check();
}

void IAShopOffer::RefuseUnless(bool mayBuy) {
    if (!mayBuy) throw InvalidOperationError("You cannot buy this offer");
}

IAShopOfferHandlerArgs IAShopOffer::Award(std::vector<Ref<IReward>> rewards) {
    IAShopOfferHandlerArgs given{.Rewards = std::move(rewards)};
    // Results are added in the order of the rewards, so the same index in both lists belongs to
    // one reward.
    for (const Ref<IReward>& reward : given.Rewards) given.RewardResults.push_back(reward->Award());
    return given;
}

IAShopOfferHandlerArgs IAShopOffer::AwardAndPay(std::vector<Ref<IReward>> rewards) {
    // Nothing is checked here, so callers must have checked the price before: the rewards are
    // already given when payment starts.
    IAShopOfferHandlerArgs given = Award(std::move(rewards));
    Description().Price->Pay();
    return given;
}

Ref<IAShopOfferDescription> IAShopOfferDataSource::Factory(const RawNode& partialNode) {
    return IAShopOfferFactory::CreateDescription(partialNode, GetContext());
}

Ref<IAShopOffer> IAShopOfferCollection::Factory(const RawNode& modelInitNode,
                                                IAShopOfferDescription& description) {
    return IAShopOfferFactory::CreateModel(modelInitNode, Categories(), description, GetContext());
}

} // namespace Saltwake::Models
