/*
 * Writes prices as rich text and compares them with what the player holds. The named variants fix
 * the resource key and pass through `GetCost`, so the colour rule is in one place.
 */
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Resources/ResourceRules.h"
#include "Model/Game.Models/Resources/SimpleResource.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::World::SimpleResourcesViewUtil {

std::string GetCost(std::string_view resourceKey, int price, int playerAmount) {
    // The marker is -1, so an amount worked out by a caller must not fall to -1, or the current
    // holdings are used instead.
    if (playerAmount == CurrentAmount) {
        auto& resources =
            GlobalState::Context()->GetChild<SimpleResourceCollection>(BlEntityId::SimpleResources);
        playerAmount = resources[resourceKey].GetAmount();
    }
    // Holding exactly the price is enough: at a price of 100, 99 is red and 100 is plain.
    return playerAmount < price ? fmt::format("<color=#FF7070>{}</color>", price) : std::to_string(price);
}

std::string GetGoldCost(int price, int playerAmount) {
    return GetCost("gold", price, playerAmount);
}

std::string GetArkaniteCost(int price, int playerAmount) {
    return GetCost("arkanite", price, playerAmount);
}

std::string GetKeysCost(int price, int playerAmount) {
    return GetCost("keys", price, playerAmount);
}

std::string GetAdCost(int price, int playerAmount) {
    return GetCost("ad", price, playerAmount);
}

int GoldIn(IPrice* price) {
    if (!price) return 0;
    // A price of 30 gold and 5 keys gives 30; parts in other resources are passed over.
    for (const Ref<SimpleResourcePrice>& part : PriceUtil::Filter<SimpleResourcePrice>(*price)) {
        if (part->Resource().Key() == "gold") return part->GetAmount();
    }
    return 0;
}

} // namespace Saltwake::World::SimpleResourcesViewUtil
