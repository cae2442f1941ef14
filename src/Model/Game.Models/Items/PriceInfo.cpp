/*
 * Reads price lines from two-element arrays, the path first and the amount second; item lines
 * resolve their description at once, while resource lines keep the bare path.
 */
#include "Model/Game.Models/Items/PriceInfo.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Items/InventoryItem.h"

namespace Saltwake::Models {

InventoryItemsPriceInfo::InventoryItemsPriceInfo(const RawNode& node, IContext& context)
    : Description(*PathUtil::GetDescription<InventoryItemDescription>(context, node.GetNode(0).ToString())),
      Amount(node.GetNode(1).ToInt()) {}

std::vector<InventoryItemsPriceInfo> InventoryItemsPriceInfo::ReadList(const RawNode& node,
                                                                       IContext& context) {
    std::vector<InventoryItemsPriceInfo> lines;
    // Lines keep the order of the array, and two lines for the same item stay separate.
    for (const RawNode& line : node.ToRawNodeArray()) lines.emplace_back(line, context);
    return lines;
}

// The raw value is tested first, so a line such as [7, 20] gives an empty path and the amount 20.
SimpleResourcesPriceInfo::SimpleResourcesPriceInfo(const RawNode& node)
    : Path(node.GetNode(0).RawData().IsString() ? node.GetNode(0).ToString() : ""),
      Amount(node.GetNode(1).ToInt()) {}

} // namespace Saltwake::Models
