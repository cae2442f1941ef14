/*
 * Turns the state of a quest's association into counter text, and gives the numbers behind an
 * items quest. Of picks the text by the association's type; it has no branch for items, whose
 * required and held amounts come from separate functions for the caller to combine.
 */
#include "World/Game.World/UI/Quests/QuestCounters.h"

#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/Game.Models/Associations/CraftAssociations.h"
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"
#include "Model/Game.Models/Associations/FactionAssociations.h"
#include "Model/Game.Models/Associations/ItemsAssociation.h"
#include "Model/Game.Models/Associations/KillAssociation.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Triggers/Trigger.h"

#include <algorithm>

namespace Saltwake::World::QuestCounters {

std::string Format(int current, int overall) {
    return fmt::format("{} / {}", current, overall);
}

std::optional<std::string> Of(const Association& association) {
    if (auto* kill = dynamic_cast<const KillAssociation*>(&association)) {
        const int required = kill->GetDescription().Amount;
        // Twelve kills of ten read "10 / 10". The inner max keeps the upper bound from falling
        // below 0, because std::clamp is undefined for reversed bounds.
        return Format(std::clamp(kill->GetAmount(), 0, std::max(required, 0)), required);
    }
    if (auto* craft = dynamic_cast<const CraftItemAssociation*>(&association))
        return Format(craft->GetAmount(), craft->GetDescription().Amount);
    if (auto* produce = dynamic_cast<const ProduceItemAssociation*>(&association))
        return Format(produce->GetAmount(), produce->GetDescription().Amount);
    if (auto* enchant = dynamic_cast<const EnchantItemAssociation*>(&association)) {
        const auto& description = enchant->GetDescription();
        // A level amount above 1 wins over a target level. With an amount of 1 and a target of 5,
        // the second check gives "2 / 5" at a count of 2.
        if (description.LevelAmount > 1) return Format(enchant->GetAmount(), description.LevelAmount);
        if (description.UpToLevel >= 1) return Format(enchant->GetAmount(), description.UpToLevel);
        return std::string();
    }
    if (auto* reputation = dynamic_cast<const AddReputationAssociation*>(&association))
        return Format(reputation->Reputation(), reputation->GetDescription().Reputation);
    return std::nullopt;
}

InventoryItemPrice& ItemPrice(const Trigger& trigger) {
    const Ref<IPrice>& price = trigger.Description().CompletePrice;
    std::vector<Ref<InventoryItemPrice>> items;
    if (price) items = PriceUtil::Filter<InventoryItemPrice>(*price);
    // A missing price and a price without items both end here.
    if (items.empty())
        throw InvalidOperationError(fmt::format("QuestCounters::ItemPrice/The quest {} asks for no item",
                                                trigger.Description().GetPath()));
    return *items.front();
}

int RequiredItems(const InventoryItemPrice& price) {
    // Only -1 is replaced; 5 stays 5.
    return price.GetAmount() == -1 ? 1 : price.GetAmount();
}

int HeldItems(const Trigger& trigger) {
    // The quest must carry an ItemsAssociation.
    return CastTo<ItemsAssociation>(trigger.GetAssociation()).GetItemsAmount();
}

} // namespace Saltwake::World::QuestCounters
