#pragma once

#include "Model/Game.Models/Items/ItemBase.h"

namespace Saltwake::Models {

struct InventoryItemDescription : ItemDescriptionBase {
    using ItemDescriptionBase::ItemDescriptionBase;

    const ItemCategory Category = Node().GetEnum("category", ItemCategory::None);
    /// Held as one instance that counts its units, rather than as one instance for each unit.
    const bool Stacked = Node().GetBool("stack");
    /// The path of the description of what breaking one unit down gives; may be empty.
    const std::string Desintegration = Node().GetString("desintegration");
};

/// An item that the inventory can hold.
class InventoryItem : public ReferentialModelBase<ItemCategories, InventoryItemDescription, ItemBase> {
public:
    /// The id of the one instance of a stacked description.
    static constexpr std::string_view StackKey = "1";

    using ReferentialModelBase::ReferentialModelBase;

    /// The units of a stack. Any other item has 1 until it is removed.
    int GetAmount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }

    Json Serialize() override;

private:
    int _amount = InitNode().GetInt("amount", 1);
};

} // namespace Saltwake::Models
