#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/Game.Models/Library.h"
#include "Runtime/JsonRawNode/RawNode.h"

namespace Saltwake::Models {

class InventoryItem;

/// Some units of an item that are outside the inventory, such as the inputs and outputs of a production.
struct AmountedItem {
    AmountedItem(InventoryItem& item, int amount);
    /// Reads what `Serialize` wrote.
    AmountedItem(const RawNode& initNode, IContext& context);

    Json Serialize() const;

    Link<InventoryItem> Item;
    int Amount;
};

} // namespace Saltwake::Models
