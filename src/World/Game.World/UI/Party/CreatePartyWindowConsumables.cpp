/*
 * Fills the consumable slots of the party being edited and runs the panel in which an item is
 * picked for one of them. A click on a slot stores its index, lists the items and selects the
 * first; selecting a cell decides which action button is offered. The add, change and delete
 * actions then send commands, redraw the slots and close the panel. The selected index, the
 * selected cell and the slot to swap with are shared state that carries the choice from one step
 * to the next.
 */
#include "World/Game.World/UI/Party/CreatePartyWindowUI.h"

#include "Engine/Platform/Preferences.h"
#include "Model/Game.Models/Items/UseItem.h"
#include "Model/Game.Models/Parties/HeroParty.h"
#include "Shell/Game/Services/Communication/Commands/PartyCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Hud/ConsumablesSlotsUI.h"
#include "World/Game.World/UI/Modals/ModalWindows.h"
#include "World/Game.World/UI/Services/UIStateUpdateService.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SharedItemInfoUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/ViewDescriptions/RarityColors.h"

#include <algorithm>

namespace Saltwake::World {

// ---- the consumable slots

void CreatePartyWindowUI::UpdateItemSlots() {
    // Each slot has two views at the same index, one for an empty or locked slot and one for a
    // filled slot, and exactly one of them is active.
    CreatePartyWindowUIView& view = View();
    HeroParty& party = *_currentEditedParty;
    for (int i = 0; i < static_cast<int>(view.ItemButtonViews.size()); ++i) {
        ItemButtonUIView& empty = *view.ItemButtonViews[i];
        ConsumableItemView& filled = *At(view.ConsumableItemViews, i);
        const bool available = party.IsSlotAvailable(i);
        // A locked slot uses the empty view even if it holds an item; the lock and the plain icon
        // then exclude each other.
        if (party.IsSlotEmpty(i) || !available) {
            empty.GetSceneObject().SetActive(true);
            RemoveListener(*filled.Button);
            filled.GetSceneObject().SetActive(false);
            empty.Icon->SetActive(available);
            empty.Locked->SetActive(!available);
            continue;
        }
        UseItem& item = Deref(party.GetSlotItem(i));
        empty.GetSceneObject().SetActive(false);
        filled.GetSceneObject().SetActive(true);
        // The view is reused for different items, so the icon of the former effect has to go
        // before one is turned on below.
        for (const Ref<SceneObject>& child : filled.SkillsRoot->Children()) child->SetActive(false);
        const auto& itemView = ViewBag::Get<UseItemViewDescription>(item.Description());
        filled.Icon->SetSprite(SharedIcons::Find(*_atlas, itemView.Icon));
        filled.Amount->SetText(std::to_string(item.GetAmount()));
        // This method runs again after every action, so the listener is replaced; adding it each
        // time would make one click act several times. The index is captured by value because the
        // loop goes on.
        ReplaceListener(*filled.Button, [this, i] { OnItemButtonClick(i); });
        const ByEffectTypes first =
            itemView.ByEffectTypes.empty() ? ByEffectTypes::None : itemView.ByEffectTypes[0];
        GetByEffectIcon(first, filled).SetActive(true);
        filled.Background->SetColor(RarityColors::Item(item.Description().Rarity).Grade);
    }
}

// Maps an effect type to its icon in the given view. A type without a case throws, and None, which
// stands for an item without effects, is one of them.
SceneObject& CreatePartyWindowUI::GetByEffectIcon(ByEffectTypes type, const ConsumableItemView& view) const {
    switch (type) {
    case ByEffectTypes::Resurrection: return *view.ResurrectionIcon;
    case ByEffectTypes::Healing: return *view.HealingIcon;
    case ByEffectTypes::Stamina: return *view.StaminaIcon;
    case ByEffectTypes::Attack: return *view.AttackIcon;
    case ByEffectTypes::Defense: return *view.DefenseIcon;
    default: break;
    }
    throw OutOfRangeError(fmt::format("Wrong ByEffectType value {}", static_cast<int>(type)));
}

void CreatePartyWindowUI::OnItemButtonClick(int index) {
    CreatePartyWindowUIView& view = View();
    HeroParty& party = *_currentEditedParty;
    // A locked slot only explains its requirement; the stored index and the open panels stay as
    // they were.
    if (!party.IsSlotAvailable(index)) {
        view.ConsumableLockedText->SetText(
            RequirementParser::ParseRequirement(party.GetSlot(index).Description().Requirement.Get()));
        RestartPopup(*view.ConsumableLockedNotification);
        return;
    }
    // Must be set before the first cell is selected below, since SelectItemSlot reads the slot
    // through it.
    _currentSelectedItemIndex = index;
    view.TeamHeroRoot->SetActive(false);
    view.ConsumableLockedNotification->SetActive(false);
    view.PartyActivationPopup->SetActive(false);
    view.SlotsRoot->SetActive(true);
    view.ItemsSlots->SetActive(true);
    view.SkillButtonsPanel->SetActive(false);
    view.WeaponContainer->SetActive(false);
    view.HeaderText->SetKey("CreateParty_HeaderText_Consumable");

    const std::vector<ConsumableSlot*>& slots = _partiesSlots[&party];
    // An item counts as held if any slot of this party has that very object, not just one of the
    // same kind.
    auto held = [&](const UseItem* item) {
        return std::ranges::any_of(slots,
                                   [&](const ConsumableSlot* slot) { return slot->GetItem() == item; });
    };
    if (view.ItemsEmpty) view.ItemsEmpty->SetActive(_orderedConsumableItems.empty());
    // Sorts a copy, so the original order survives and decides between equals. Held items come
    // first, then higher rarity: a free item of rarity 3, a held one of 1 and a free one of 5 end
    // up as 1, 5, 3.
    std::vector<UseItem*> items = _orderedConsumableItems;
    std::ranges::stable_sort(items, [&](UseItem* a, UseItem* b) {
        if (held(a) != held(b)) return held(a);
        return a->Description().Rarity > b->Description().Rarity;
    });
    for (int k = 0; k < static_cast<int>(items.size()); ++k) {
        UseItem* item = items[k];
        Ref<SharedConsumingItemUI> cell;
        // Cells are kept per item between openings; a known one is moved to its new place and
        // refreshed rather than created again.
        if (const Ref<SharedConsumingItemUI>* existing = _itemSlots.Find(item)) {
            cell = *existing;
            GetUIManager().SetUiObjectIndex(cell.Get(), k);
            cell->UpdateState();
        } else {
            cell = GetUIManager().CreateUiObject(
                New<SharedConsumingItemUI>(*_inventory, item->Description(), item), view.ItemsContent, this);
            Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &CreatePartyWindowUI::OnItemSlotClick});
            _itemSlots[item] = cell;
        }
        // The held mark has to be set before SelectItemSlot, which reads it back through
        // IsSelected to choose the button.
        cell->Select(held(item), true);
        cell->Activate(k == 0, true);
        if (k == 0) SelectItemSlot(*cell);
    }

    ClosePopups();
    // Only the first slot reports its click to these two listeners.
    if (index == 0) {
        Consumable1Clicked(*this);
        CreatePartyTutorialEvents::Instance().Consumable1Clicked();
    }
}

void CreatePartyWindowUI::OnItemSlotClick(SharedInventoryItemUIBase& cell) {
    SelectItemSlot(CastTo<SharedConsumingItemUI>(cell));
}

void CreatePartyWindowUI::SelectItemSlot(SharedConsumingItemUI& cell) {
    // A repeated click on the current cell would otherwise rebuild the info panel.
    // CloseSelectItemPanel clears the current cell, so the next opening passes this test.
    if (_currentSelectedItemSlot.Get() == &cell) return;
    TryShowConsumablesTutorialOverlay();
    if (_currentSelectedItemSlot) _currentSelectedItemSlot->Activate(false, true);
    _currentSelectedItemSlot = &cell;
    cell.Activate(true, true);

    if (_itemInfo) GetUIManager().CloseUiObject(_itemInfo.Get());
    _itemInfo = GetUIManager().CreateUiObject(
        New<SharedConsumingItemInfoUI>(*_inventory, cell.Description(), nullptr), View().ItemInfo, this);

    const auto* item = dynamic_cast<UseItem*>(cell.Item());
    const std::vector<ConsumableSlot*>& slots = _partiesSlots[_currentEditedParty.Get()];
    ConsumableSlot& slot = *At(slots, _currentSelectedItemIndex);
    auto holder = std::ranges::find_if(slots, [&](const ConsumableSlot* s) { return s->GetItem() == item; });
    Button* button = nullptr;
    _swapedConsumableSlot = nullptr;
    // Suppose slot 0 is being edited and holds A, while slot 1 holds B. Picking A offers deletion;
    // picking B offers a change and remembers slot 1 for the swap; picking an item C that no slot
    // holds offers adding, even though slot 0 is occupied.
    if (slot.GetItem() == item) {
        button = View().DeleteButton.Get();
    } else if (cell.IsSelected()) {
        button = View().ChangeButton.Get();
        if (holder != slots.end()) _swapedConsumableSlot = *holder;
    } else if (holder == slots.end()) {
        button = View().AddButton.Get();
    }
    ShowActionButton(button);
}

// Only the presence of the key counts. It is stored before the overlay is created, so later
// selections do not open a second one.
void CreatePartyWindowUI::TryShowConsumablesTutorialOverlay() {
    if (Preferences::HasKey(ConsumablesTutorial)) return;
    Preferences::SetString(ConsumablesTutorial, "");
    GetUIManager().CreateUiObject(New<QuickSlotsTutorialOverlay>(), &GetSceneObject(), this);
}

// Needs a selected cell. The item is taken from it first, because closing the panel clears the
// selection.
void CreatePartyWindowUI::AddItemAction(int index) {
    ConsumableSlot& slot = *At(_partiesSlots[_currentEditedParty.Get()], index);
    auto& item = CastTo<UseItem>(Deref(_currentSelectedItemSlot->Item()));
    EquipConsumableItemCommand::Create(slot, item);
    UpdateItemSlots();
    CloseSelectItemPanel();
}

void CreatePartyWindowUI::ChangeItemAction(int index) {
    ConsumableSlot& slot = *At(_partiesSlots[_currentEditedParty.Get()], index);
    auto& item = CastTo<UseItem>(Deref(_currentSelectedItemSlot->Item()));
    // Both the old item and the swap slot are read before the first command, which changes what
    // the slot holds.
    Ref<UseItem> old = slot.GetItem();
    Ref<ConsumableSlot> swap = _swapedConsumableSlot;
    EquipConsumableItemCommand::Create(slot, item);
    // Keeps the item from ending up in two slots. With A in slot 0 and B in slot 1, choosing B for
    // slot 0 moves A to slot 1; if slot 0 was empty, slot 1 is emptied instead.
    if (swap) {
        if (old) EquipConsumableItemCommand::Create(*swap, *old);
        else UnEquipConsumableItemCommand::Create(*swap);
    }
    UpdateItemSlots();
    CloseSelectItemPanel();
}

// Works from the slot index alone and does not look at the selected cell.
void CreatePartyWindowUI::DeleteItemAction(int index) {
    UnEquipConsumableItemCommand::Create(*At(_partiesSlots[_currentEditedParty.Get()], index));
    UpdateItemSlots();
    CloseSelectItemPanel();
}

// Drops the selection and the swap slot together, so that neither carries over to the next slot
// that is opened.
void CreatePartyWindowUI::CloseSelectItemPanel() {
    View().ItemsSlots->SetActive(false);
    if (_currentSelectedItemSlot) _currentSelectedItemSlot->Activate(false, true);
    _currentSelectedItemSlot = nullptr;
    _swapedConsumableSlot = nullptr;
    ShowMainView();
}

} // namespace Saltwake::World
