/*
 * Saves and restores the items of a finished unit under the one key "items", which reader and
 * writer must share; the order of the items is kept.
 */
#include "Model/Game.Models/Crafting/ProductionSlotHandlerArgs.h"

#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

namespace Saltwake::Models {

ProductionReadyItem::ProductionReadyItem(const RawNode& initNode, IContext& context) {
    for (const RawNode& item : initNode.GetRawNodeArray("items")) Items.emplace_back(item, context);
}

Json ProductionReadyItem::Serialize() const {
    JsonArray items;
    for (const AmountedItem& item : Items) items.push_back(item.Serialize());
    return SerializeUtil::SetArgs({{"items", std::move(items)}});
}

} // namespace Saltwake::Models
