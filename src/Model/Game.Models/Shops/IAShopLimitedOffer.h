#pragma once

#include "Model/Game.Models/Shops/IAShopOffer.h"

namespace Saltwake::Models {

struct IAShopLimitedOfferDescription final : IAShopRewardOfferDescription {
    static constexpr std::string_view StaticKey = "limited";

    using IAShopRewardOfferDescription::IAShopRewardOfferDescription;

    const int Max = Node().GetInt("max");
    /// The stock is never restored.
    const bool Once = Node().GetBool("once");
    const int RestoreMs = Node().GetInt("restore");
};

/// An offer with a stock. The first purchase from a full stock starts the wait for the next one, which then
/// arrives at a load, or with a purchase from the sold-out stock.
class IAShopLimitedOffer final
    : public ReferentialModelBase<IAShopOfferCategories, IAShopLimitedOfferDescription, IAShopOffer> {
public:
    using ReferentialModelBase::ReferentialModelBase;

    /// The stock left.
    int GetAmount() const { return _amount; }
    /// 0 until the first purchase.
    int64_t RestoreTs() const { return _restoreTs; }

    bool CanBuy() override;
    void Buy() override;

    Json Serialize() override;

private:
    void OnInitialize() override;

    int _amount = InitNode().GetInt("amount");
    int64_t _restoreTs = InitNode().GetLong("ts");
};

} // namespace Saltwake::Models
