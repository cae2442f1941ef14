/*
 * Builds the nested price tables of enchanting: a grade's node holds the tags directly, and each
 * tag lists its items and its resources.
 */
#include "Model/Game.Models/Items/EnchantDescriptions.h"

namespace Saltwake::Models {

void EnchantTagPriceDescription::Initialize() {
    ItemsPrice = InventoryItemsPriceInfo::ReadList(Node().GetNode("itemsPrice"), GetContext());
    for (const RawNode& line : Node().GetRawNodeArray("resourcesPrice")) ResourcesPrice.emplace_back(line);
}

void EnchantTagDescription::Initialize() {
    TagPrices = New<EnchantTagPriceDataSource>(Node(), GetContext());
    AddChild(TagPrices);
}

} // namespace Saltwake::Models
