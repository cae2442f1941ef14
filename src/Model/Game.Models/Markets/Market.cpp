/*
 * Runs a market's stock and its sales. Generate clears the old stock and fills it by weighted
 * draws from the described offers, merging stackable goods into one entry and making a separate
 * item for each unit of the others. BuyItem sells from that stock, while BuyItemSpecial sells
 * straight from the description and leaves the stock alone. Serialize and OnInitialize write and
 * read the same five-place entries, whose order SavedField fixes.
 */
#include "Model/Game.Models/Markets/Market.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/BLFrameworkV3/Essentials/Amount.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Common/ProportionChoice.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

namespace {

/// The places in a saved offer.
enum SavedField { OfferId, DescriptionKey, CollectionPath, ItemKey, Stock };

InventoryItemDescription& KindOf(const ItemInstanceCollection& items) {
    return CastTo<InventoryItemDescription>(items.Description());
}

// The market could not announce a purchase while it is unavailable, so it must not start one.
void RequireAvailable(Market& market) {
    if (!market.CheckAvailable()) throw InvalidOperationError("Check available failed");
}

void RequireMoney(IPrice& price) {
    if (!price.Check()) throw InvalidOperationError("not enough money");
}

} // namespace

void Market::OnInitialize() {
    for (const RawNode& entry : InitNode().GetRawNodeArray("offers")) {
        auto& description = Description().Offers[entry.GetNode(DescriptionKey).ToString()];
        auto& items = PathUtil::GetModel<ItemInstanceCollection>(GetContext(),
                                                                 entry.GetNode(CollectionPath).ToString());
        const std::string itemKey = entry.GetNode(ItemKey).ToString();
        // An empty key stands for an entry without an item of its own: stacked goods, or an
        // unstacked item already sold.
        InventoryItem* item = itemKey.empty() ? nullptr : &CastTo<InventoryItem>(items[itemKey]);
        _offers.Add(entry.GetNode(OfferId).ToString(),
                    {&description, &items, item, entry.GetNode(Stock).ToInt()});
    }
}

bool Market::CheckAvailable() {
    return Description().Requirement->Check();
}

void Market::Generate(int64_t time) {
    // With a duration of 1000, a stock made at 5000 holds through 5999 and can be replaced from
    // 6000 on.
    if (!CheckAvailable() || time < _ts) return;
    // Must come before the draws, since both the new ids and the room left under each maximum are
    // worked out from what _offers holds.
    ClearOffers();
    _ts = time + Description().DurationMs;

    // Counts draws, not units: each draw adds as many units as the drawn offer's own Amount gives.
    int draws = Description().Amount->Number();
    std::vector<MarketOfferDescription*> candidates;
    std::vector<int> proportions;
    for (const auto [key, offer] : Description().Offers) {
        // Asked once for each offer, before the first draw.
        if (!offer.Requirement->Check()) continue;
        candidates.push_back(&offer);
        proportions.push_back(offer.Proportion);
    }

    auto& stream = PathUtil::GetModel<IRandom>(GetContext(), Description().Random);
    // An offer that is not yet full stays in and can be drawn again. The loop ends early once
    // every candidate is full.
    for (; draws > 0 && !candidates.empty(); --draws) {
        const int index =
            ProportionChoice::GetPropIdx(proportions, ProportionChoice::GetMax(proportions), stream);
        MarketOfferDescription& offer = *At(candidates, index);
        ItemInstanceCollection& items = offer.ChooseItemCollection();
        const bool isFull = KindOf(items).Stacked ? AddStacked(offer, items) : AddUnstacked(offer, items);
        if (isFull) {
            // The two vectors run in parallel, so both must lose the same index, or the remaining
            // offers would be drawn with each other's weights.
            candidates.erase(candidates.begin() + index);
            proportions.erase(proportions.begin() + index);
        }
    }
}

void Market::ClearOffers() {
    // The stock is emptied before the first item is destroyed, so nothing that reacts to the
    // destruction can find a dying item on sale.
    for (const auto& [id, offer] : std::exchange(_offers, {})) {
        if (offer.Item) offer.Item->Destroy();
    }
}

bool Market::AddStacked(MarketOfferDescription& offer, ItemInstanceCollection& items) {
    const int units = offer.Amount->Number();
    for (auto& [id, generated] : _offers) {
        if (generated.Description != &offer) continue;
        // With a maximum of 10, a stock of 8 and 5 more units, the entry stops at 10 and the offer
        // is reported full.
        generated.Amount = std::min(generated.Amount + units, offer.Max);
        return generated.Amount == offer.Max;
    }
    AddOffer({&offer, &items, nullptr, std::min(units, offer.Max)});
    return units >= offer.Max;
}

bool Market::AddUnstacked(MarketOfferDescription& offer, ItemInstanceCollection& items) {
    const int units = offer.Amount->Number();
    const auto same =
        std::ranges::count_if(_offers, [&](const auto& entry) { return entry.second.Description == &offer; });
    // With a maximum of 3 and one item present there is room for 2. A draw of 5 units then makes 2
    // items and reports the offer full; a draw of 1 makes one and does not.
    const int room = offer.Max - static_cast<int>(same);
    for (int made = 0; made < std::min(units, room); ++made) {
        AddOffer({&offer, &items, &CastTo<InventoryItem>(items.AddChild()), 1});
    }
    return units >= room;
}

void Market::AddOffer(GeneratedOffer offer) {
    // The size serves as the next id: "0", "1" and so on. This stays unique because entries are
    // never removed singly; a sold-out one remains with an amount of 0.
    _offers.Add(std::to_string(_offers.size()), std::move(offer));
}

void Market::BuyItem(const std::string& offerId, int amount) {
    RequireAvailable(*this);
    // A copy, because the handlers of the payment and of the inventory may change the stock.
    GeneratedOffer offer = _offers.At(offerId);
    IPrice& price = *offer.Description->Price;
    InventoryItemDescription& kind = KindOf(*offer.ItemCollection);
    // All the checks come before the first payment, so a refused purchase changes neither money
    // nor stock.
    if (amount < 1) throw ArgumentError("amount <= 0");
    if (offer.Amount < amount) throw ArgumentError("offer amount < buy amount");
    RequireMoney(price);
    if (offer.Item && amount != 1) throw InvalidOperationError("unexpected amount for unstacked item");
    if (offer.Item && kind.Stacked) throw InvalidOperationError("unexpected stacked item");

    Inventory& inventory = Inventory::Of(GetContext());
    // The price is checked again before each unit. With an amount of 5 and money for 3, three
    // units are paid for and handed over, and the stock falls by 3.
    for (int bought = 0; bought < amount && price.Check(); ++bought) {
        price.Pay();
        if (offer.Item) inventory.PutItems(*offer.Item, 1);
        else inventory.PutItems(kind, 1);
        --offer.Amount;
    }
    // The item is in the inventory now. If the entry kept its link, the next ClearOffers would
    // destroy what the player bought.
    offer.Item = nullptr;
    // Stored before the event, so that handlers of Bought see the reduced stock.
    _offers.Set(offerId, offer);
    Call(Categories().Bought, {.OfferKey = offerId});
}

void Market::BuyItemSpecial(const std::string& offerKey) {
    RequireAvailable(*this);
    if (!Description().SpecialOffers.GetNode().HasKey(offerKey))
        throw ArgumentError("Market offer does not exist");
    const MarketOfferDescription& offer = Description().SpecialOffers[offerKey];
    if (!offer.Requirement->Check()) throw InvalidOperationError("Market offer requirement check");
    RequireMoney(*offer.Price);
    // The goods are chosen before the payment, so a choice that throws costs the player nothing.
    InventoryItemDescription& kind = KindOf(offer.ChooseItemCollection());

    offer.Price->Pay();
    Inventory::Of(GetContext()).PutItems(kind, 1);
    Call(Categories().Bought, {.SpecialOfferKey = offerKey});
}

Json Market::Serialize() {
    JsonArray entries;
    for (const auto& [id, offer] : _offers) {
        // The order must match SavedField, by which OnInitialize reads the entry back.
        entries.push_back(JsonArray{id, offer.Description->Key(), offer.ItemCollection->GetPath(true),
                                    offer.Item ? offer.Item->Key() : "", offer.Amount});
    }
    return SerializeUtil::SetArgs({{"offers", std::move(entries)}});
}

} // namespace Saltwake::Models
