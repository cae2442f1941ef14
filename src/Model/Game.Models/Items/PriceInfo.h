#pragma once

#include "Model/Game.Models/Library.h"
#include "Runtime/JsonRawNode/RawNode.h"

namespace Saltwake::Models {

struct InventoryItemDescription;

/// One line of a price list of items, read from `[path of the description, amount]`.
struct InventoryItemsPriceInfo {
    InventoryItemsPriceInfo(const RawNode& node, IContext& context);

    /// Reads an array of lines. A missing node holds none.
    static std::vector<InventoryItemsPriceInfo> ReadList(const RawNode& node, IContext& context);

    InventoryItemDescription& Description;
    const int Amount;
};

/// One line of a price list of simple resources, read from `[path of the model, amount]`.
struct SimpleResourcesPriceInfo {
    explicit SimpleResourcesPriceInfo(const RawNode& node);

    /// Empty when the first element is no text.
    const std::string Path;
    const int Amount;
};

} // namespace Saltwake::Models
