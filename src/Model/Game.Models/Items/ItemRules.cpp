/*
 * Tests and charges items on behalf of requirements and prices. Those about inventory items
 * resolve the description once, in the constructor, but ask the inventory for the amount at each
 * check, so the answer follows the current stock. The blueprint requirement looks at the item
 * collection instead, because blueprints are not held in the inventory.
 */
#include "Model/Game.Models/Items/ItemRules.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

namespace {

InventoryItemDescription& ItemAtPath(const RawNode& node, IContext& context) {
    return *PathUtil::GetDescription<InventoryItemDescription>(context, node.GetString("path"));
}

} // namespace

InventoryItemRequirement::InventoryItemRequirement(const RawNode& node, IContext& context)
    : Requirement(node, context), _inventory(&Inventory::Of(context)), _item(ItemAtPath(node, context)) {}

bool InventoryItemRequirement::Check() {
    return _inventory->GetItemAmount(_item) >= _amount;
}

ItemInstanceCollection& RecipeItemRequirement::Items() const {
    return GetContext().GetChild<ItemCollection>(BlEntityId::Items)[Node().GetString("key")];
}

bool RecipeItemRequirement::Check() {
    return Items().Count() > 0;
}

InventoryItemPrice::InventoryItemPrice(const RawNode& node, IContext& context)
    : Price(node, context), _itemDescription(ItemAtPath(node, context)) {}

bool InventoryItemPrice::Check() {
    const int held = Inventory::Of(GetContext()).GetItemAmount(_itemDescription);
    // The marker needs its own test: compared as a plain number, -1 would be covered even with
    // nothing held.
    return GetAmount() == Inventory::AllHeld ? held > 0 : held >= GetAmount();
}

void InventoryItemPrice::OnPay() {
    Inventory& inventory = Inventory::Of(GetContext());
    // The stock is counted at the moment of payment, so with 8 held an amount of -1 removes all 8.
    const int amount =
        GetAmount() == Inventory::AllHeld ? inventory.GetItemAmount(_itemDescription) : GetAmount();
    inventory.RemoveItems(_itemDescription, amount);
}

} // namespace Saltwake::Models
