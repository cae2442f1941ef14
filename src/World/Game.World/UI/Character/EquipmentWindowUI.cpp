/*
 * Runs the picker for one equipment slot of a hero. UpdateState takes the slot and hero, hides the
 * action buttons and lets UpdateItems build the sorted list and activate its first item; the
 * activation handler fills the info panel and UpdateButtons decides which actions are offered.
 * Add, take off and the confirmed change alter the model's slots, refresh the cells concerned,
 * emit a signal and hide the window. The actions find the slot through the current slot type, so
 * UpdateState has to come before them. OnHideFinish resets that type and the selection for the
 * next showing.
 */
#include "World/Game.World/UI/Character/EquipmentWindowUI.h"

#include "Base/Errors.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/ViewDescriptions/CharacterViewDescription.h"
#include "World/Game.World/ViewDescriptions/EquipItemViewDescription.h"

#include <algorithm>

namespace Saltwake::World {

namespace {

// Null has two meanings here: the item has no owner, or its owner is a character that is not a
// Hero.
Hero* WearerOf(const EquipItem& item) {
    return dynamic_cast<Hero*>(item.Owner());
}

bool SlotIsOpen(const ItemSlot& slot) {
    return slot.Description().Requirement->Check();
}

} // namespace

void EquipmentWindowUIView::Describe(Fields& fields) {
    fields.Required("ItemsContent", ItemsContent);
    fields.Required("ItemInfo", ItemInfo);
    fields.Required("CompareItemInfo", CompareItemInfo);
    fields.Required("CompareOverlay", CompareOverlay);
    fields.Required("ApproveOverlay", ApproveOverlay);
    fields.Required("EmptyItemText", EmptyItemText);
    fields.Required("BackButton", BackButton);
    fields.Required("RollUpButton", RollUpButton);
    fields.Required("CompareButton", CompareButton);
    fields.Required("TakeOffButton", TakeOffButton);
    fields.Required("ChangeButton", ChangeButton);
    fields.Required("AddButton", AddButton);
    fields.Required("CancelApproveButton", CancelApproveButton);
    fields.Required("ConfirmAproveButton", ConfirmAproveButton);
    fields.Required("ApproveText", ApproveText);
}

EquipmentWindowUI::EquipmentWindowUI(Inventory& inventory, std::vector<EquipItem*> items, Hero& hero)
    : _items(std::move(items)), _inventory(&inventory), _hero(&hero) {}

void EquipmentWindowUI::OnInitialize() {
    UIObject::OnInitialize();
    // The list is created in this area on the first UpdateItems, so whatever the template holds
    // there is cleared beforehand.
    View().ItemsContent->DestroyChildren();
    View().ItemInfo->SetActive(false);
    View().CompareItemInfo->SetActive(false);
    OnClick(View().BackButton, {this, &EquipmentWindowUI::OnBackButtonClick});
    OnClick(View().AddButton, {this, &EquipmentWindowUI::OnAddButtonClick});
    OnClick(View().ChangeButton, {this, &EquipmentWindowUI::OnChangeButtonClick});
    OnClick(View().TakeOffButton, {this, &EquipmentWindowUI::OnTakeOffButtonClick});
    OnClick(View().CompareButton, {this, &EquipmentWindowUI::OnCompareButtonClick});
    OnClick(View().RollUpButton, {this, &EquipmentWindowUI::OnRollUpButtonClick});
    OnClick(View().ConfirmAproveButton, {this, &EquipmentWindowUI::OnConfirmAproveButtonClick});
    OnClick(View().CancelApproveButton, {this, &EquipmentWindowUI::OnCancelApproveButtonClick});
}

// Resetting the type to None matters most: UpdateItems returns at once for the type already shown,
// so without it a reopening for the same slot type would keep the old list and order. The cache of
// items by type stays.
void EquipmentWindowUI::OnHideFinish() {
    _currentItemSlotSelected = nullptr;
    _currentSelectedItem = nullptr;
    _currentSelectedSlotType = ItemSlotType::None;
    View().CompareOverlay->SetActive(false);
    HideItemsInfo();
    UIObject::OnHideFinish();
}

void EquipmentWindowUI::OnDrop() {
    ItemUnEquiped.Clear();
    ItemEquiped.Clear();
    UIObject::OnDrop();
}

void EquipmentWindowUI::HideItemsInfo() {
    View().ItemInfo->SetActive(false);
    View().CompareItemInfo->SetActive(false);
}

// Looks the slot up afresh on each call, so it follows a change of hero or slot type. A hero
// without such a slot is an error, which lets callers use the reference untested.
ItemSlot& EquipmentWindowUI::HeroSlot() const {
    ItemSlot* slot = _hero->ItemSlots().FindSlotByType(_currentSelectedSlotType);
    if (!(slot != nullptr))
        throw InvalidOperationError("EquipmentWindowUI::HeroSlot/Hero has no slot of that type");
    return *slot;
}

void EquipmentWindowUI::UpdateState(ItemSlot& itemSlot, Hero& hero) {
    // Set before UpdateItems, whose sorting compares owners with this hero.
    _hero = &hero;
    // All five start hidden and come back through UpdateButtons when an item is activated, so an
    // empty list offers no action.
    for (Engine::Button* button :
         {View().AddButton.Get(), View().TakeOffButton.Get(), View().CompareButton.Get(),
          View().RollUpButton.Get(), View().ChangeButton.Get()})
        button->GetSceneObject().SetActive(false);
    UpdateItems(itemSlot);
}

void EquipmentWindowUI::UpdateItems(ItemSlot& slot) {
    const ItemSlotType key = slot.Description().ItemSlotType;
    if (key == _currentSelectedSlotType) return;
    // The split by slot type is done once per type, since _items does not change after
    // construction. Tags and owners are looked at again below, because they depend on the slot and
    // on what has been equipped since.
    if (!_itemsUI.Find(key)) {
        std::vector<EquipItem*> ofType;
        for (EquipItem* item : _items)
            if (item->Description().SlotType == key) ofType.push_back(item);
        _itemsUI[key] = std::move(ofType);
    }
    std::vector<EquipItem*> fitting;
    for (EquipItem* item : _itemsUI[key])
        if (slot.IsItemTagCompatible(*item)) fitting.push_back(item);
    // The hero's own items come first, then higher rarity; equal ones keep the order of _items.
    // With rarity 2 worn by this hero, 3 free and 5 worn by another, the order is 2, 5, 3: being
    // worn by someone else makes no difference.
    std::ranges::stable_sort(fitting, [this](EquipItem* a, EquipItem* b) {
        const bool aMine = a->Owner() == _hero.Get();
        const bool bMine = b->Owner() == _hero.Get();
        if (aMine != bMine) return aMine;
        return a->Description().Rarity > b->Description().Rarity;
    });
    // A vector of EquipItem pointers does not convert to one of InventoryItem pointers, so the
    // elements are converted one by one.
    std::vector<InventoryItem*> candidates(fitting.begin(), fitting.end());

    if (_inventoryItemsUI) {
        _inventoryItemsUI->UpdateItems(candidates, true);
    } else {
        _inventoryItemsUI = GetUIManager().CreateUiObjectOn(
            New<InventoryItemsUI>(*_inventory, candidates, true), View().ItemsContent, this);
        // Subscribed only where the list is created; doing it on each update would run the handler
        // several times for one activation.
        Listen(_inventoryItemsUI, &ItemsUIBase::ItemActivated, {this, &EquipmentWindowUI::OnItemActivate});
    }
    // Slot and type are stored before ActivateItem, because the handler of ItemActivated leads
    // through UpdateButtons to HeroSlot, which searches by this type.
    _currentItemSlotSelected = &slot;
    _currentSelectedSlotType = key;
    if (!candidates.empty()) _inventoryItemsUI->ActivateItem(*candidates.front());
    View().EmptyItemText->SetActive(candidates.empty());
}

void EquipmentWindowUI::OnItemActivate(SharedItemUIBase& cell) {
    // A cast to a reference: a cell of another kind throws std::bad_cast instead of giving null.
    auto& itemCell = dynamic_cast<SharedInventoryItemUIBase&>(cell);
    InventoryItem* item = itemCell.Item();
    View().ItemInfo->SetActive(true);
    if (!_itemInfo) {
        _itemInfo = GetUIManager().CreateUiObject(
            New<SharedEquipmentItemInfoUI>(*_inventory, item->Description(), item), View().ItemInfo, this);
    } else {
        GetUIManager().ShowUiObject(_itemInfo.Get());
        _itemInfo->UpdateInfo(item->Description(), item);
    }
    // Stored before UpdateButtons, which reads the selection from this field.
    _currentSelectedItem = item;
    UpdateButtons();
}

// Add, change and take off exclude one another, as the owner is nobody, someone else or this hero.
// A weapon worn by this hero gets none of the three, so it can be replaced but not taken off. The
// overlay's own active state serves as the compare flag, so callers switch the overlay first and
// call this afterwards.
void EquipmentWindowUI::UpdateButtons() {
    auto* chosen = dynamic_cast<EquipItem*>(_currentSelectedItem.Get());
    // With no selection, or one that is not equipment, the buttons stay as they are.
    if (!chosen) return;
    ICharacter* owner = chosen->Owner();
    const bool compareOpen = View().CompareOverlay->IsActive();
    View().AddButton->GetSceneObject().SetActive(owner == nullptr);
    View().ChangeButton->GetSceneObject().SetActive(owner != nullptr && owner != _hero.Get());
    View().TakeOffButton->GetSceneObject().SetActive(owner == _hero.Get() &&
                                                     chosen->Description().SlotType != ItemSlotType::Weapon);
    View().CompareButton->GetSceneObject().SetActive(!compareOpen && HeroSlot().GetItem() != nullptr);
    View().RollUpButton->GetSceneObject().SetActive(compareOpen);
}

// Accepts null, so callers can pass the former content of an empty slot, and skips an item without
// a cell in the list. The list itself must exist once an item is given.
void EquipmentWindowUI::RefreshCell(EquipItem* item) {
    if (!item || !_inventoryItemsUI->GetItemSlots().Find(item)) return;
    _inventoryItemsUI->UpdateItemUI(*item);
}

void EquipmentWindowUI::PlayWearSound(const EquipItem& item) {
    const std::string& address = ViewBag::Get<EquipItemViewDescription>(item.Description()).WearSfx;
    // An item without a sound address is worn silently, and so is one whose clip is not found.
    if (address.empty()) return;
    if (Ref<AudioClip> clip = AssetManager::GetAsset<AudioClip>(address))
        AudioSourcePool::Instance().Play(clip, 1, 0);
}

void EquipmentWindowUI::OnAddButtonClick() {
    auto& chosen = dynamic_cast<EquipItem&>(*_currentSelectedItem);
    ItemSlot& slot = HeroSlot();
    // A slot that is still closed takes nothing, and then nothing is to be heard or told.
    if (!SlotIsOpen(slot)) return;
    // Read before Equip, after which the slot no longer tells what it held; the cell of the
    // replaced item needs a refresh too.
    EquipItem* former = slot.GetItem();
    slot.Equip(chosen);
    PlayWearSound(chosen);
    RefreshCell(former);
    RefreshCell(slot.GetItem());
    // Listeners are told before the window hides, because OnHideFinish drops the selection.
    ItemEquiped(slot);
    GetUIManager().HideUiObject(this);
}

// Works on what the hero's slot holds, not on the selection; UpdateButtons offers it when the
// selected item belongs to this hero.
void EquipmentWindowUI::OnTakeOffButtonClick() {
    ItemSlot& slot = HeroSlot();
    // Kept before UnEquip, since its cell is refreshed once the slot is empty.
    EquipItem* item = slot.GetItem();
    slot.UnEquip();
    RefreshCell(item);
    View().CompareOverlay->SetActive(false);
    ItemUnEquiped();
    GetUIManager().HideUiObject(this);
}

// Asks for approval without touching the model; the item moves in OnConfirmAproveButtonClick.
void EquipmentWindowUI::OnChangeButtonClick() {
    auto& chosen = dynamic_cast<EquipItem&>(*_currentSelectedItem);
    Hero* wearer = WearerOf(chosen);
    const LocalizedText* name =
        wearer ? &ViewBag::Get<CharacterViewDescription>(wearer->Description()).Name : nullptr;
    // The function captures a pointer into the view description, not a finished text, so each
    // evaluation reads the name and the phrase anew. The two are joined without a separator, so
    // any space between them has to come from the localized phrase. Without a hero as wearer the
    // phrase stands alone.
    View().ApproveText->SetComposed([name] {
        return (name ? (*name)() : std::string()) + Locale::GetString("Characters_ChangeItem_Approve");
    });
    View().ApproveOverlay->SetActive(true);
}

void EquipmentWindowUI::OnCancelApproveButtonClick() {
    View().ApproveOverlay->SetActive(false);
}

void EquipmentWindowUI::OnConfirmAproveButtonClick() {
    auto& taken = dynamic_cast<EquipItem&>(*_currentSelectedItem);
    ICharacter* wearer = taken.Owner();
    if (!(wearer != nullptr))
        throw InvalidOperationError("EquipmentWindowUI::OnConfirmAproveButtonClick/Item is worn by nobody");
    // Both sides use the same slot type. The wearer's slot must really hold the item, or the swap
    // below would move something else.
    ItemSlot* otherSlot = wearer->ItemSlots().FindSlotByType(_currentSelectedSlotType);
    if (!(otherSlot != nullptr && otherSlot->GetItem() == &taken))
        throw InvalidOperationError(
            "EquipmentWindowUI::OnConfirmAproveButtonClick/Wearer's slot does not hold the item");
    ItemSlot& mySlot = HeroSlot();
    EquipItem* mine = mySlot.GetItem();
    // Closed slots take nothing: test them before the item leaves its wearer, so that nothing changes.
    if (!SlotIsOpen(mySlot) || (mine && !SlotIsOpen(*otherSlot))) {
        View().ApproveOverlay->SetActive(false);
        return;
    }
    if (mine) {
        // The hero's former item goes to the other wearer, so its cell changes as well; the cell
        // of the taken item is refreshed below for both branches.
        mySlot.Exchange(*otherSlot);
        RefreshCell(mine);
    } else {
        // Taken from the wearer first, so that the item is not in two slots at once.
        otherSlot->UnEquip();
        mySlot.Equip(taken);
    }
    PlayWearSound(taken);
    RefreshCell(&taken);
    ItemEquiped(mySlot);
    View().ApproveOverlay->SetActive(false);
    GetUIManager().HideUiObject(this);
}

void EquipmentWindowUI::OnCompareButtonClick() {
    // Opened before UpdateButtons runs, which then hides the compare button and shows the roll-up
    // button.
    View().CompareOverlay->SetActive(true);
    if (EquipItem* worn = HeroSlot().GetItem()) {
        View().CompareItemInfo->SetActive(true);
        // The comparison panel is created on first use and afterwards shown again with new
        // content, like the main info panel.
        if (!_compareItemInfo) {
            _compareItemInfo = GetUIManager().CreateUiObject(
                New<SharedEquipmentItemInfoUI>(*_inventory, worn->Description(), worn),
                View().CompareItemInfo, this);
        } else {
            GetUIManager().ShowUiObject(_compareItemInfo.Get());
            _compareItemInfo->UpdateInfo(worn->Description(), worn);
        }
    }
    UpdateButtons();
}

void EquipmentWindowUI::OnRollUpButtonClick() {
    View().CompareOverlay->SetActive(false);
    View().CompareItemInfo->SetActive(false);
    UpdateButtons();
}

// Leaves the rest of the reset to OnHideFinish; the slots are not touched.
void EquipmentWindowUI::OnBackButtonClick() {
    View().CompareOverlay->SetActive(false);
    GetUIManager().HideUiObject(this);
}

} // namespace Saltwake::World
