#pragma once

#include "Base/OrderedMap.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Model/Game.Models/Items/ItemBase.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"

namespace Saltwake::World {

/// A grid of item cells that tracks the one activated cell. A list has no template: attach it to a container
/// of the owner's template, and it makes its cells in there:
///
///     auto list = GetUIManager().CreateUiObjectOn(New<InventoryItemsUI>(inventory, items, true),
///                                                 View().Items, this);
///     Listen(list, &ItemsUIBase::ItemClicked, {this, &InventoryWindowUI::OnItemClicked});
class ItemsUIBase : public UIObject<EmptyView> {
public:
    Signal<SharedItemUIBase&> ItemActivated;
    Signal<SharedItemUIBase&> ItemClicked;

    void ActivateItem(SharedItemUIBase& cell);
    void ChangeAmount(SharedItemUIBase& cell, std::string_view text);

protected:
    explicit ItemsUIBase(bool isActivatable) : _isActivatable(isActivatable) {}

    void OnDrop() override;
    /// A tap on a cell: it is activated when the list is activatable, and reported in any case.
    void OnItemClick(SharedInventoryItemUIBase& cell);
    virtual void OnCellCreated(SharedInventoryItemUIBase&) {}
    /// Shows the cells of `keys` in their order and hides the rest; a key without a cell gets one from
    /// `make`.
    template <class Key>
    void Update(OrderedMap<Key, Ref<SharedInventoryItemUIBase>>& cells, const std::vector<Key>& keys,
                bool reorder, FunctionRef<Ref<SharedInventoryItemUIBase>(Key)> make);

private:
    const bool _isActivatable;
    Weak<SharedItemUIBase> _currentActivatedItemUI;
};

/// The cells of items that the player holds, by item.
class InventoryItemsUI final : public ItemsUIBase {
public:
    InventoryItemsUI(Inventory& inventory, std::vector<InventoryItem*> items, bool isActivatable);

    void UpdateItems(const std::vector<InventoryItem*>& items, bool reorder);
    using ItemsUIBase::ActivateItem;
    using ItemsUIBase::ChangeAmount;
    // Each throws KeyNotFoundError for an item that has no cell.
    void ActivateItem(InventoryItem& item);
    void ChangeAmount(InventoryItem& item, std::string_view text);
    void UpdateItemUI(InventoryItem& item);
    void GrayOut(InventoryItem& item, bool isGrayOut);
    void Lock(InventoryItem& item, bool isLock);
    const OrderedMap<InventoryItem*, Ref<SharedInventoryItemUIBase>>& GetItemSlots() const {
        return _itemSlots;
    }

private:
    void OnInitialize() override;
    SharedInventoryItemUIBase& CellOf(InventoryItem& item) const;

    std::vector<InventoryItem*> _items;
    OrderedMap<InventoryItem*, Ref<SharedInventoryItemUIBase>> _itemSlots;
    const Ref<Inventory> _inventory;
};

/// The cells of item descriptions, owned or not, which show no amount unless the owner shows it.
class InventoryItemDescriptionsUI final : public ItemsUIBase {
public:
    InventoryItemDescriptionsUI(Inventory& inventory, std::vector<const InventoryItemDescription*> items,
                                bool isActivatable);

    void UpdateItems(const std::vector<const InventoryItemDescription*>& itemDescriptions, bool reorder);
    using ItemsUIBase::ActivateItem;
    // Each throws KeyNotFoundError for a description that has no cell.
    void ActivateItem(const InventoryItemDescription& description);
    void GrayOut(const InventoryItemDescription& description, bool isGrayOut);
    void Lock(const InventoryItemDescription& description, bool isLock);
    void UpdateItemUI(const InventoryItemDescription& description);
    const OrderedMap<const InventoryItemDescription*, Ref<SharedInventoryItemUIBase>>& GetItemSlots() const {
        return _itemSlots;
    }

private:
    void OnInitialize() override;
    /// A description's cell shows no amount unless the owner shows it.
    void OnCellCreated(SharedInventoryItemUIBase& cell) override;
    SharedInventoryItemUIBase& CellOf(const InventoryItemDescription& description) const;

    std::vector<const InventoryItemDescription*> _items;
    OrderedMap<const InventoryItemDescription*, Ref<SharedInventoryItemUIBase>> _itemSlots;
    const Ref<Inventory> _inventory;
};

} // namespace Saltwake::World
