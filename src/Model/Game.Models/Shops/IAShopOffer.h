#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct IAShopOfferDescription : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    const std::string Type = Node().GetString("type");
    Ref<IPrice> Price;
};

/// The description of every kind of offer that gives one fixed reward.
struct IAShopRewardOfferDescription : IAShopOfferDescription {
    using IAShopOfferDescription::IAShopOfferDescription;

    void Initialize() override;

    Ref<IReward> Reward;
};

/// The rewards given, and the result of each.
struct IAShopOfferHandlerArgs {
    std::vector<Ref<IReward>> Rewards;
    std::vector<Ref<IRewardResult>> RewardResults;
};

struct IAShopOfferCategories {
    EventCategoryOf<IAShopOfferHandlerArgs> BuyOffer;
    // Only the gacha raises these three.
    EventCategoryOf<IAShopOfferHandlerArgs> BonusReward;
    EventCategory GenerateRewards;
    EventCategory GenerateBonusRewards;
};

/// Something that a shop sells for a price within the game.
class IAShopOffer : public ReferentialModelBase<IAShopOfferCategories, IAShopOfferDescription> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// Whether the offer is on sale now, whatever its price.
    virtual bool CanBuy() = 0;
    virtual bool CheckPrice();
    /// Buys one unit, or throws and changes nothing.
    virtual void Buy() = 0;

protected:
    static void RefuseUnless(bool mayBuy);
    static IAShopOfferHandlerArgs Award(std::vector<Ref<IReward>> rewards);
    /// In that order, which the server repeats.
    IAShopOfferHandlerArgs AwardAndPay(std::vector<Ref<IReward>> rewards);
};

struct IAShopOfferDataSource final : DataSourceBase<IAShopOfferDescription> {
    using DataSourceBase::DataSourceBase;

private:
    Ref<IAShopOfferDescription> Factory(const RawNode& partialNode) override;
};

class IAShopOfferCollection final
    : public ReferentialCollectionBase<IAShopOffer, IAShopOfferCategories, IAShopOfferDescription> {
public:
    using ReferentialCollectionBase::ReferentialCollectionBase;

private:
    Ref<IAShopOffer> Factory(const RawNode& modelInitNode, IAShopOfferDescription& description) override;
};

} // namespace Saltwake::Models
