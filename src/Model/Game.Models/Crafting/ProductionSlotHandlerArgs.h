#pragma once

#include "Model/Game.Models/Items/AmountedItem.h"

#include <vector>

namespace Saltwake::Models {

/// The output of one finished unit of a production.
struct ProductionReadyItem {
    ProductionReadyItem() = default;
    /// Reads what `Serialize` wrote.
    ProductionReadyItem(const RawNode& initNode, IContext& context);

    void AddItem(AmountedItem item) { Items.push_back(std::move(item)); }
    Json Serialize() const;

    std::vector<AmountedItem> Items;
};

/// What the events about made items carry, from a production slot or a workbench alike.
struct ProductionSlotHandlerArgs {
    InventoryItem* Item = nullptr;
    int Amount = 0;
    /// The units that the player took out of a production slot.
    std::vector<ProductionReadyItem> ReadyItems = {};
};

} // namespace Saltwake::Models
