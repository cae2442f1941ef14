/*
 * Saves an amount of an inventory item as a reference to that item, and finds the item again on
 * loading.
 */
#include "Model/Game.Models/Items/AmountedItem.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

AmountedItem::AmountedItem(InventoryItem& item, int amount) : Item(&item), Amount(amount) {}

AmountedItem::AmountedItem(const RawNode& initNode, IContext& context) : Amount(initNode.GetInt("amount")) {
    // The saved path is that of the item's description; in the model tree it leads to the
    // collection of instances.
    auto& instances = PathUtil::GetModel<ItemInstanceCollection>(context, initNode.GetString("path"));
    Item = &CastTo<InventoryItem>(instances[initNode.GetString("key")]);
}

Json AmountedItem::Serialize() const {
    return SerializeUtil::SetArgs(
        {{"path", Item->Description().GetPath()}, {"key", Item->Key()}, {"amount", Amount}});
}

} // namespace Saltwake::Models
