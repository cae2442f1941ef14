#pragma once

#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

class DropItem;
class Inventory;
class InventoryAddItemReward;
struct InventoryHandlerArgs;
struct InventoryItemDescription;

struct ItemsAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    /// For display: the trigger's price says which item is meant.
    const std::string Path = Node().GetString("path");
};

/// Bring some items. The trigger's price decides whether there are enough, so this is always fulfilled and
/// never completes; it only tells the quest views when their count may be out of date.
class ItemsAssociation final : public Association {
public:
    static constexpr std::string_view StaticType = "items";

    /// Watches the first item of `price`, and throws when that holds none.
    ItemsAssociation(const RawNode& initNode, ItemsAssociationDescription& description,
                     AssociationCategories& categories, IContext& context, IPrice& price);

    ItemsAssociationDescription& GetDescription() const;

    /// Counts also what was picked up in the current encounter, which cannot be paid with yet.
    int GetItemsAmount() const;
    /// Raises `Changed` if that is the watched item.
    void CallChangeEvent(const InventoryItemDescription& description);

    void Connect() override;

private:
    void OnPickUp(const CoreParams& params);
    void OnPutItem(const InventoryHandlerArgs& args);
    void OnItemRemove(const InventoryHandlerArgs& args);
    std::vector<Ref<InventoryAddItemReward>> WatchedRewardsOf(const DropItem& drop) const;

    InventoryItemDescription& _inventoryItemDesc;
    Link<Inventory> _inventory;
};

} // namespace Saltwake::Models
