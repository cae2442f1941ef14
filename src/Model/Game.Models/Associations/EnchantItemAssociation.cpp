/*
 * Tracks enchanting in one of two ways. With a `LevelAmount` of 1 or more, each raise of a
 * matching item adds one to the amount. Otherwise the amount is the best enchantment among
 * matching equipment in the inventory, found by a fresh scan whenever an enchantment changes or a
 * relevant piece comes or goes.
 */
#include "Model/Game.Models/Associations/EnchantItemAssociation.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

EnchantItemAssociation::EnchantItemAssociation(const RawNode& initNode,
                                               EnchantItemAssociationDescription& description,
                                               AssociationCategories& categories, IContext& context)
    : CountingAssociation(initNode, description, categories, context) {
    // Without a path the collection stays null, which `IsOfWantedKind` takes as any item.
    if (!description.ItemPath.empty())
        _equipItemInstanceCollection =
            &PathUtil::GetModel<ItemInstanceCollection>(context, description.ItemPath);
    _inventory = &context.GetChild<Inventory>(BlEntityId::Inventory);
}

void EnchantItemAssociation::Connect() {
    auto& items = GetContext().GetChild<ItemCollection>(BlEntityId::Items);
    Watch(items, items.Categories().EnchantmentChanged, &EnchantItemAssociation::OnEnchantmentChange);

    const int level = GetDescription().UpToLevel;
    if (level < 1) return;
    Watch(*_inventory, _inventory->Categories().ItemRemoved, &EnchantItemAssociation::OnItemRemove);
    Watch(*_inventory, _inventory->Categories().PutItem, &EnchantItemAssociation::OnItemPut);
    if (IsCompleted()) return;
    // The inventory may have changed while nothing was watched, so the amount is taken afresh
    // instead of trusting the saved one. A level reached earlier completes the task right here, as
    // no event would follow for it.
    SetAmount(GetMaxInventoryEnchant());
    if (GetAmount() >= level) Complete();
}

bool EnchantItemAssociation::IsOfWantedKind(const ItemDescriptionBase& item) const {
    return GetDescription().HasSlotTypeAndTag(item) &&
           (!_equipItemInstanceCollection || &_equipItemInstanceCollection->Description() == &item);
}

int EnchantItemAssociation::GetMaxInventoryEnchant() const {
    int best = 0;
    for (const Ref<InventoryItem>& item : _inventory->GetItemsByCategory(ItemCategory::Equipment)) {
        if (IsOfWantedKind(item->Description()) && GetDescription().HasExactRarity(item->Description()))
            best = std::max(best, CastTo<EquipItem>(*item).Enchantment());
    }
    return best;
}

void EnchantItemAssociation::AdvanceToLevel(int level) {
    const int target = GetDescription().UpToLevel;
    // With a target of 5 and a best level of 7, the amount becomes 5 and the task completes.
    Advance(std::min(target, level), target);
}

void EnchantItemAssociation::OnEnchantmentChange(const CoreParams& params, const EquipItemHandlerArgs& args) {
    if (IsCompleted()) return;
    const EnchantItemAssociationDescription& task = GetDescription();
    if (task.LevelAmount < 1) {
        if (task.UpToLevel >= 1) AdvanceToLevel(GetMaxInventoryEnchant());
        return;
    }
    const ItemDescriptionBase& item = params.ModelPath.GetSelf<EquipItem>().Description();
    // A jump from 2 to 5 counts as one raise; a drop counts as none.
    if (args.NewEnchantment > args.OldEnchantment && IsOfWantedKind(item) && task.HasRarityOrBetter(item))
        Advance(GetAmount() + 1, task.LevelAmount);
}

void EnchantItemAssociation::OnItemPut(const InventoryHandlerArgs& args) {
    const auto* item = dynamic_cast<const EquipItem*>(&*args.NewItem);
    // A piece no better than the current amount cannot raise the best level, so the scan is
    // spared. A better one may still be of the wrong kind or rarity, which is why the scan decides
    // and not its own level.
    if (IsCompleted() || !item || item->Enchantment() <= GetAmount()) return;
    if (const int best = GetMaxInventoryEnchant(); best > GetAmount()) AdvanceToLevel(best);
}

void EnchantItemAssociation::OnItemRemove(const InventoryHandlerArgs& args) {
    const auto* item = dynamic_cast<const EquipItem*>(&*args.RemovedItem);
    // Only a piece at exactly the current best can lower it. If pieces at 4 and 2 match and the 4
    // leaves, the amount falls to 2; a second piece at 4 would keep it. This relies on the
    // inventory no longer listing the piece when the event arrives.
    if (IsCompleted() || !item || item->Enchantment() != GetAmount()) return;
    SetAmount(GetMaxInventoryEnchant());
    CallChanged();
}

} // namespace Saltwake::Models
