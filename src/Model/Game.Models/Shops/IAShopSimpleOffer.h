#pragma once

#include "Model/Game.Models/Shops/IAShopOffer.h"

namespace Saltwake::Models {

struct IAShopSimpleOfferDescription final : IAShopRewardOfferDescription {
    static constexpr std::string_view StaticKey = "simple";

    using IAShopRewardOfferDescription::IAShopRewardOfferDescription;
};

/// An offer that never runs out.
class IAShopSimpleOffer final
    : public ReferentialModelBase<IAShopOfferCategories, IAShopSimpleOfferDescription, IAShopOffer> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    bool CanBuy() override { return true; }
    void Buy() override;
    /// Calculates the reward once and gives it that many times over. It must be one simple resource.
    void Buy(int multiplier);
};

} // namespace Saltwake::Models
