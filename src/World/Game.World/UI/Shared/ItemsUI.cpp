/*
 * Maintains lists of item cells that are reused between updates. Both lists hand their keys to the
 * shared Update, which hides, shows or creates cells, and route taps through OnItemClick. One list
 * is keyed by held items and the other by descriptions, and the pointer itself is the key. Methods
 * that take an item or a description first find its cell and then act on that cell.
 */
#include "World/Game.World/UI/Shared/ItemsUI.h"

#include "Model/Game.Models/Inventory/Inventory.h"
#include "Shell/Game/UI/UIManager.h"

namespace Saltwake::World {

void ItemsUIBase::OnDrop() {
    ItemActivated.Clear();
    ItemClicked.Clear();
    UIObject::OnDrop();
}

// Does not check whether the list is activatable; only taps are subject to that, so the owner can
// activate a cell from code in any list. Activating the current cell again switches it off and on
// and raises the signal once more.
void ItemsUIBase::ActivateItem(SharedItemUIBase& cell) {
    // The reference is weak, so it is empty before the first activation and after the cell is
    // gone.
    if (_currentActivatedItemUI) _currentActivatedItemUI->Activate(false, false);
    cell.Activate(true, false);
    ItemActivated(cell);
    _currentActivatedItemUI = &cell;
}

void ItemsUIBase::ChangeAmount(SharedItemUIBase& cell, std::string_view text) {
    cell.OverrideAmountText(text);
}

void ItemsUIBase::OnItemClick(SharedInventoryItemUIBase& cell) {
    if (_isActivatable) ActivateItem(cell);
    ItemClicked(cell);
}

// Defined in this source file, so only code here can instantiate it; a list with another key type
// belongs here too.
template <class Key>
void ItemsUIBase::Update(OrderedMap<Key, Ref<SharedInventoryItemUIBase>>& cells, const std::vector<Key>& keys,
                         bool reorder, FunctionRef<Ref<SharedInventoryItemUIBase>(Key)> make) {
    // Everything is hidden first and the wanted cells are shown again. With cells for A, B and C
    // and the keys C and D, A and B stay hidden, C returns and D is created. Hidden cells remain
    // in the map for later reuse.
    for (const auto& [key, cell] : cells) GetUIManager().HideUiObject(cell.Get());
    int index = 0;
    for (const Key& key : keys) {
        Ref<SharedInventoryItemUIBase> cell = cells.GetOr(key);
        if (cell) {
            GetUIManager().ShowUiObject(cell.Get());
        } else {
            cell = GetUIManager().CreateUiObject(make(key), GetSceneObject(), this);
            // Subscribed only on creation; doing it for reused cells as well would report one tap
            // several times.
            Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &ItemsUIBase::OnItemClick});
            OnCellCreated(*cell);
            cells[key] = cell;
        }
        // Without reorder, reused cells keep their old positions even if the keys come in another
        // order.
        if (reorder) GetUIManager().SetUiObjectIndex(cell.Get(), index);
        ++index;
    }
}

InventoryItemsUI::InventoryItemsUI(Inventory& inventory, std::vector<InventoryItem*> items,
                                   bool isActivatable)
    : ItemsUIBase(isActivatable), _items(std::move(items)), _inventory(&inventory) {}

void InventoryItemsUI::OnInitialize() {
    ItemsUIBase::OnInitialize();
    // On this first call the argument is the member itself, so the assignment in UpdateItems
    // copies the vector onto itself, which leaves it unchanged.
    UpdateItems(_items, false);
}

void InventoryItemsUI::UpdateItems(const std::vector<InventoryItem*>& items, bool reorder) {
    _items = items;
    // The key type is spelled out because it cannot be deduced from a lambda passed as a
    // FunctionRef.
    Update<InventoryItem*>(_itemSlots, items, reorder, [this](InventoryItem* item) {
        return SharedItemUIFactory::Create(*_inventory, item->Description(), item);
    });
}

// Also finds hidden cells, since Update never removes any. An item that has left the list but once
// had a cell therefore does not throw.
SharedInventoryItemUIBase& InventoryItemsUI::CellOf(InventoryItem& item) const {
    const Ref<SharedInventoryItemUIBase> cell = _itemSlots.GetOr(&item);
    if (!cell) throw KeyNotFoundError("The list has no cell of the item " + item.Key());
    return *cell;
}

void InventoryItemsUI::ActivateItem(InventoryItem& item) {
    ActivateItem(CellOf(item));
}

void InventoryItemsUI::ChangeAmount(InventoryItem& item, std::string_view text) {
    ChangeAmount(CellOf(item), text);
}

void InventoryItemsUI::UpdateItemUI(InventoryItem& item) {
    CellOf(item).UpdateState();
}

void InventoryItemsUI::GrayOut(InventoryItem& item, bool isGrayOut) {
    CellOf(item).GrayOut(isGrayOut);
}

void InventoryItemsUI::Lock(InventoryItem& item, bool isLock) {
    CellOf(item).Lock(isLock);
}

InventoryItemDescriptionsUI::InventoryItemDescriptionsUI(Inventory& inventory,
                                                         std::vector<const InventoryItemDescription*> items,
                                                         bool isActivatable)
    : ItemsUIBase(isActivatable), _items(std::move(items)), _inventory(&inventory) {}

void InventoryItemDescriptionsUI::OnInitialize() {
    ItemsUIBase::OnInitialize();
    UpdateItems(_items, false);
}

void InventoryItemDescriptionsUI::UpdateItems(
    const std::vector<const InventoryItemDescription*>& itemDescriptions, bool reorder) {
    _items = itemDescriptions;
    Update<const InventoryItemDescription*>(
        _itemSlots, itemDescriptions, reorder, [this](const InventoryItemDescription* description) {
            // No held item is passed, so the cell is built from the description alone.
            return SharedItemUIFactory::Create(*_inventory, *description, nullptr);
        });
}

// Runs once per cell, so an owner that shows the amount block afterwards does not have it hidden
// again by this hook on the next update.
void InventoryItemDescriptionsUI::OnCellCreated(SharedInventoryItemUIBase& cell) {
    cell.ShowAmountBlock(false);
}

SharedInventoryItemUIBase&
InventoryItemDescriptionsUI::CellOf(const InventoryItemDescription& description) const {
    const Ref<SharedInventoryItemUIBase> cell = _itemSlots.GetOr(&description);
    if (!cell) throw KeyNotFoundError("The list has no cell of the item " + description.Key());
    return *cell;
}

void InventoryItemDescriptionsUI::ActivateItem(const InventoryItemDescription& description) {
    ActivateItem(CellOf(description));
}

void InventoryItemDescriptionsUI::GrayOut(const InventoryItemDescription& description, bool isGrayOut) {
    CellOf(description).GrayOut(isGrayOut);
}

void InventoryItemDescriptionsUI::Lock(const InventoryItemDescription& description, bool isLock) {
    CellOf(description).Lock(isLock);
}

void InventoryItemDescriptionsUI::UpdateItemUI(const InventoryItemDescription& description) {
    CellOf(description).UpdateState();
}

} // namespace Saltwake::World
