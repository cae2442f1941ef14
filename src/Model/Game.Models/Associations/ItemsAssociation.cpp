/*
 * Follows the amount of one item, the first in the trigger's price, and raises a change when that
 * amount may have moved. Inventory events are matched by the item's description and pick-ups by
 * the rewards of the drop, while the end of an encounter raises the change without a test. No
 * count is stored: `GetItemsAmount` works it out on each call from the inventory and the picked
 * drops of the current encounter.
 */
#include "Model/Game.Models/Associations/ItemsAssociation.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/DropItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"
#include "Model/Game.Models/Items/ItemRewards.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"

namespace Saltwake::Models {

namespace {

InventoryItemDescription& FirstItemOf(IPrice& price) {
    const auto itemPrices = PriceUtil::Filter<InventoryItemPrice>(price);
    if (itemPrices.empty()) throw Error("A trigger with an \"items\" association needs an item in its price");
    return itemPrices.front()->ItemDescription();
}

} // namespace

// The item is found while the members are set up, so a price without one throws before the object
// exists.
ItemsAssociation::ItemsAssociation(const RawNode& initNode, ItemsAssociationDescription& description,
                                   AssociationCategories& categories, IContext& context, IPrice& price)
    : Association(initNode, description, categories, context), _inventoryItemDesc(FirstItemOf(price)),
      _inventory(&context.GetChild<Inventory>(BlEntityId::Inventory)) {}

ItemsAssociationDescription& ItemsAssociation::GetDescription() const {
    return CastTo<ItemsAssociationDescription>(Description());
}

void ItemsAssociation::Connect() {
    auto& encounter = GetContext().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    auto& drops = GetContext().GetChild<ItemCollection>(BlEntityId::Drop);
    Watch(encounter, encounter.Categories().Finished, &ItemsAssociation::CallChanged);
    Watch(drops, drops.Categories().PickedUp, &ItemsAssociation::OnPickUp);
    Watch(*_inventory, _inventory->Categories().PutItem, &ItemsAssociation::OnPutItem);
    Watch(*_inventory, _inventory->Categories().TookItem, &ItemsAssociation::OnItemRemove);
    Watch(*_inventory, _inventory->Categories().ItemRemoved, &ItemsAssociation::OnItemRemove);
}

void ItemsAssociation::OnPickUp(const CoreParams& params) {
    if (!WatchedRewardsOf(params.ModelPath.GetSelf<DropItem>()).empty()) CallChanged();
}

void ItemsAssociation::OnPutItem(const InventoryHandlerArgs& args) {
    CallChangeEvent(args.NewItem->Description());
}

void ItemsAssociation::OnItemRemove(const InventoryHandlerArgs& args) {
    CallChangeEvent(args.RemovedItem->Description());
}

void ItemsAssociation::CallChangeEvent(const InventoryItemDescription& description) {
    // Descriptions are compared by address, so an item matches only if it refers to the very same
    // description object; an equal copy would not count.
    if (&description == &_inventoryItemDesc) CallChanged();
}

std::vector<Ref<InventoryAddItemReward>> ItemsAssociation::WatchedRewardsOf(const DropItem& drop) const {
    auto rewards = RewardUtil::Filter<InventoryAddItemReward>(*drop.Description().Reward);
    // Each reward names its item by path, which is resolved to a description first so that it too
    // can be compared by address. Several rewards of one drop may remain.
    std::erase_if(rewards, [this](const Ref<InventoryAddItemReward>& reward) {
        return PathUtil::FindDescription(GetContext(), reward->Path()) != &_inventoryItemDesc;
    });
    return rewards;
}

int ItemsAssociation::GetItemsAmount() const {
    int amount = _inventory->GetItemAmount(_inventoryItemDesc);
    MapPoint* current = GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Current();
    const auto* point = As<EncounterMapPoint>(current);
    // With no current point, a point of another kind or no encounter at it, the inventory alone
    // counts.
    if (!point || !point->GetEncounter()) return amount;
    for (const auto& drop : point->GetEncounter()->Items()) {
        // Drops not yet picked add nothing. With 3 in the inventory, two picked drops that give 2
        // and 1 of the item and an unpicked one that gives 5, the result is 6.
        if (!drop->Picked()) continue;
        for (const auto& reward : WatchedRewardsOf(*drop)) amount += reward->GetAmount();
    }
    return amount;
}

} // namespace Saltwake::Models
