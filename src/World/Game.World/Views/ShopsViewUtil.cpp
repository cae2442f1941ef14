/*
 * Answers two questions about the shop: under which tab an offer comes first, and whether an item
 * can be had there. The second walks the offers of one shop and lets
 * `RewardPreview::CalculateEach` list what each reward offer contains, which `Gives` compares by
 * item key.
 */
#include "World/Game.World/Views/ShopsViewUtil.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Shops/IAShop.h"
#include "Model/Game.Models/Shops/IAShopLimitedOffer.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Views/RewardPreview.h"

namespace Saltwake::World::ShopsViewUtil {

namespace {

// A blueprint counts as its item, since both are matched by the key of the collection's
// description.
bool Gives(IRewardResult* result, std::string_view itemKey) {
    if (auto* item = As<InventoryAddItemRewardResult>(result))
        return item->Collection->Description().Key() == itemKey;
    auto* blueprint = As<RecipeItemRewardResult>(result);
    return blueprint && blueprint->Collection->Description().Key() == itemKey;
}

} // namespace

CardCategory GetTopCategory(const IAShopOffer& offer) {
    const auto& categories = ViewBag::Get<IAShopOfferViewDescription>(offer.Description()).Categories;
    // The largest int makes an offer without categories sort behind the others.
    return categories.empty() ? static_cast<CardCategory>(std::numeric_limits<int>::max())
                              : std::ranges::min(categories);
}

bool CheckIfItemInShop(IContext& context, std::string_view currentShopKey, std::string_view itemKey) {
    if (itemKey == "gold") return true;
    IAShop& shop = context.GetChild<IAShopCollection>(BlEntityId::IAShops)[currentShopKey];
    for (IAShopOffer& offer : shop.Offers().GetSortedCollection()) {
        const auto* limited = As<IAShopLimitedOfferDescription>(&offer.Description());
        // Skips a repeatable limited offer that cannot be bought now. A `Once` offer goes on to be
        // searched even when it is used up.
        if (limited && !limited->Once && !offer.CanBuy()) continue;
        const auto* description = As<IAShopRewardOfferDescription>(&offer.Description());
        if (!description) continue;
        // Chances and conditions are ignored, so an item behind a slim chance is found too.
        for (const Ref<IRewardResult>& result : RewardPreview::CalculateEach(*description->Reward)) {
            if (Gives(result.Get(), itemKey)) return true;
        }
    }
    return false;
}

} // namespace Saltwake::World::ShopsViewUtil
