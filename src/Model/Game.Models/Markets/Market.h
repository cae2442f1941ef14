#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/BLFrameworkV3/Core/ReferentialCollectionBase.h"
#include "Model/Game.Models/Markets/MarketDescription.h"

namespace Saltwake::Models {

class InventoryItem;

/// One of the two is set, by the kind of purchase.
struct MarketHandlerArgs {
    std::string OfferKey;
    std::string SpecialOfferKey;
};

struct MarketCategories {
    EventCategoryOf<MarketHandlerArgs> Bought;
};

/// Sells from a stock that it draws for a period, and special offers that never run out.
class Market final : public ReferentialModelBase<MarketCategories, MarketDescription> {
public:
    struct GeneratedOffer {
        MarketOfferDescription* Description = nullptr;
        Link<ItemInstanceCollection> ItemCollection;
        /// An unstacked item is made beforehand, so that the player sees the very one on sale.
        Link<InventoryItem> Item;
        int Amount = 0;
    };

    using ReferentialModelBase::ReferentialModelBase;

    const OrderedMap<std::string, GeneratedOffer>& Offers() const { return _offers; }
    bool CheckAvailable() override;

    /// Replaces the stock, unless the market is unavailable or the stock still holds at `time`.
    void Generate(int64_t time);
    /// Stops quietly when the money runs out after the first unit.
    void BuyItem(const std::string& offerId, int amount);
    void BuyItemSpecial(const std::string& offerKey);

    Json Serialize() override;

private:
    void OnInitialize() override;
    void ClearOffers();
    // Both tell whether the offer has reached its maximum.
    bool AddStacked(MarketOfferDescription& offer, ItemInstanceCollection& items);
    bool AddUnstacked(MarketOfferDescription& offer, ItemInstanceCollection& items);
    void AddOffer(GeneratedOffer offer);

    OrderedMap<std::string, GeneratedOffer> _offers;
    /// Until when the stock holds. It is not saved, so a load always allows a new one.
    int64_t _ts = 0;
};

class MarketCollection final : public ReferentialCollectionOf<Market, MarketCategories, MarketDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
