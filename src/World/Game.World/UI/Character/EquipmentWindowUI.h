/*
 * Declares the picker for one equipment slot and the view with its scene references. The owner
 * constructs it with an inventory, the candidate items and a hero, then calls UpdateState with a
 * slot to fill the list. The buttons act on the selected item and on the hero's slot of the
 * current type, and results go out through two signals, which are cleared on drop.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Model/Game.Models/Items/ItemTypes.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Models {
class EquipItem;
class Hero;
class Inventory;
class InventoryItem;
class ItemSlot;
} // namespace Saltwake::Models

namespace Saltwake::World {

class InventoryItemsUI;
class SharedEquipmentItemInfoUI;
class SharedItemUIBase;

struct EquipmentWindowUIView : Component, IView {
    Weak<SceneObject> ItemsContent;
    Weak<SceneObject> ItemInfo;
    Weak<SceneObject> CompareItemInfo;
    Weak<SceneObject> CompareOverlay;
    Weak<SceneObject> ApproveOverlay;
    Weak<SceneObject> EmptyItemText;
    Weak<Engine::Button> BackButton;
    Weak<Engine::Button> RollUpButton;
    Weak<Engine::Button> CompareButton;
    Weak<Engine::Button> TakeOffButton;
    Weak<Engine::Button> ChangeButton;
    Weak<Engine::Button> AddButton;
    Weak<Engine::Button> CancelApproveButton;
    Weak<Engine::Button> ConfirmAproveButton;
    Weak<Engine::Text> ApproveText;

    void Describe(Fields& fields) override;
};

/// The picker of one equipment place of one hero: what fits, the panel of the chosen item, and putting it on,
/// taking it off, comparing it with the worn one or taking it from another hero. The model's events queue
/// the server's commands.
class EquipmentWindowUI final : public UIObject<EquipmentWindowUIView> {
public:
    EquipmentWindowUI(Inventory& inventory, std::vector<EquipItem*> items, Hero& hero);

    Signal<> ItemUnEquiped;
    // Carries the hero's slot after the change, so a listener can read the new item from it.
    Signal<ItemSlot&> ItemEquiped;

    // The hero given here replaces the one from the constructor, so one window can serve several
    // heroes.
    void UpdateState(ItemSlot& itemSlot, Hero& hero);
    void HideItemsInfo();

    InventoryItem* SelectedItem() const { return _currentSelectedItem.Get(); }
    InventoryItemsUI* ItemsList() const { return _inventoryItemsUI.Get(); }

    void OnBackButtonClick();
    void OnAddButtonClick();
    void OnChangeButtonClick();
    void OnTakeOffButtonClick();
    void OnCompareButtonClick();
    void OnRollUpButtonClick();
    void OnConfirmAproveButtonClick();
    void OnCancelApproveButtonClick();

private:
    void OnInitialize() override;
    void OnHideFinish() override;
    void OnDrop() override;

    void UpdateItems(ItemSlot& slot);
    void OnItemActivate(SharedItemUIBase& cell);
    void UpdateButtons();
    void RefreshCell(EquipItem* item);
    void PlayWearSound(const EquipItem& item);
    ItemSlot& HeroSlot() const;

    // Plain pointers, fixed at construction: the items must outlive the window, and one gained
    // later is not listed.
    std::vector<EquipItem*> _items;
    // The items split by slot type, filled when a type is first shown and kept when the window
    // hides.
    OrderedMap<ItemSlotType, std::vector<EquipItem*>> _itemsUI;
    Ref<Inventory> _inventory;
    Ref<Hero> _hero;
    Ref<SharedEquipmentItemInfoUI> _itemInfo;
    Ref<SharedEquipmentItemInfoUI> _compareItemInfo;
    // None also means that no list is current, which makes the next UpdateState build one.
    ItemSlotType _currentSelectedSlotType = ItemSlotType::None;
    Ref<InventoryItem> _currentSelectedItem;
    Ref<InventoryItemsUI> _inventoryItemsUI;
    Ref<ItemSlot> _currentItemSlotSelected;
};

} // namespace Saltwake::World
