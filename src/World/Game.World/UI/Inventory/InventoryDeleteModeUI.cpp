/*
 * Runs a picking session on the cells of the inventory grid: a click toggles a cell as a
 * candidate, the amount controls set how many of its units go, and a basket shows clones of the
 * candidates. _deleteCandidates, keyed by grid cell, records the choice; the button states, the
 * amount text and the copies' texts are refreshed from it. Basket copies are matched back to grid
 * cells, so an amount edited in the basket is stored under the grid cell. Deleting opens a confirm
 * window built from the candidates, and its Confirmed signal closes this mode. OnDrop takes the
 * marks off the grid again.
 */
#include "World/Game.World/UI/Inventory/InventoryDeleteModeUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Inventory/InventoryDeleteConfirmWindowUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"

namespace Saltwake::World {

namespace {

// A cell without an item counts as zero units; SetSelectedAmount raises that to its floor of 1.
int AmountOf(const SharedInventoryItemUIBase& cell) {
    return cell.Item() ? cell.Item()->GetAmount() : 0;
}

} // namespace

// The methods below dereference these references without null checks, so each one is declared as
// required.
void InventoryDeleteModeUIView::Describe(Fields& fields) {
    fields.Required("BasketBackground", BasketBackground);
    fields.Required("BasketCells", BasketCells);
    fields.Required("BasketCellsContent", BasketCellsContent);
    fields.Required("DeleteAmountGroup", DeleteAmountGroup);
    fields.Required("TopPanelBackground", TopPanelBackground);
    fields.Required("MinusButton", MinusButton);
    fields.Required("PlusButton", PlusButton);
    fields.Required("MaxButton", MaxButton);
    fields.Required("BackButton", BackButton);
    fields.Required("BasketInButton", BasketInButton);
    fields.Required("BasketOutButton", BasketOutButton);
    fields.Required("DeleteButton", DeleteButton);
    fields.Required("BackgroundScreenButton", BackgroundScreenButton);
    fields.Required("MinusTrigger", MinusTrigger);
    fields.Required("PlusTrigger", PlusTrigger);
    fields.Required("Amount", Amount);
    fields.Required("Info1Text", Info1Text);
    fields.Required("SelAmountText", SelAmountText);
}

// The cell map is kept by reference and has to outlive this object. The analytics event goes out
// on construction, before anything is shown, and is skipped when no service resolves.
InventoryDeleteModeUI::InventoryDeleteModeUI(Inventory& inventory, CategoryCells& items,
                                             SharedInventoryItemUIBase* selectedItem)
    : _items(items), _inventory(&inventory), _firstSelectedItem(selectedItem) {
    if (auto analytics = Locator::Resolve<AnalyticsService>())
        analytics->SendEvent("ship.disenchant_item_open");
}

// Wires the controls, then puts the panel into its empty state, and preselects a cell last,
// because Select overwrites the empty state with that cell's amount.
void InventoryDeleteModeUI::OnInitialize() {
    UIObject::OnInitialize();
    InventoryDeleteModeUIView& view = View();
    view.BasketBackground->SetActive(false);
    view.BasketCells->SetActive(false);
    OnClick(view.MinusButton.Get(), {this, &InventoryDeleteModeUI::OnButtonMinusClick});
    OnClick(view.PlusButton.Get(), {this, &InventoryDeleteModeUI::OnButtonPlusClick});
    OnClick(view.MaxButton.Get(), {this, &InventoryDeleteModeUI::OnButtonMaxClick});
    OnClick(view.BackButton.Get(), {this, &InventoryDeleteModeUI::OnButtonBackClick});
    OnClick(view.BasketInButton.Get(), {this, &InventoryDeleteModeUI::OnBasketInClick});
    OnClick(view.BasketOutButton.Get(), {this, &InventoryDeleteModeUI::OnBasketOutClick});
    OnClick(view.DeleteButton.Get(), {this, &InventoryDeleteModeUI::OnButtonDeleteClick});
    // The background shares the handler of the basket-out button, so tapping it also closes the
    // basket.
    OnClick(view.BackgroundScreenButton.Get(), {this, &InventoryDeleteModeUI::OnBasketOutClick});
    // The amount at the moment of the press is kept, because OnUpdate works out a held run from
    // this start and not from the amount of the previous frame.
    Listen(view.MinusTrigger, &PointerTrigger::Down, [this](const PointerEvent&) {
        _minusButtonPressed = true;
        _whenPressedItemsCount = _selected ? _deleteCandidates.GetOr(_selected) : 0;
    });
    // Clearing the elapsed time makes the next hold wait out the full delay again.
    Listen(view.MinusTrigger, &PointerTrigger::Up, [this](const PointerEvent&) {
        _minusButtonPressed = false;
        _minusButtonPressedElapsed = 0;
    });
    Listen(view.PlusTrigger, &PointerTrigger::Down, [this](const PointerEvent&) {
        _plusButtonPressed = true;
        _whenPressedItemsCount = _selected ? _deleteCandidates.GetOr(_selected) : 0;
    });
    Listen(view.PlusTrigger, &PointerTrigger::Up, [this](const PointerEvent&) {
        _plusButtonPressed = false;
        _plusButtonPressedElapsed = 0;
    });

    view.MinusButton->SetInteractable(false);
    GetSceneObject().SetActive(true);
    view.BasketInButton->GetSceneObject().SetActive(true);
    view.BasketOutButton->GetSceneObject().SetActive(false);
    UpdateSelectAmountText();
    MarkBlockedItems();
    // Without a candidate this switches the panel to the info text and leaves the picked amounts
    // alone.
    MarkItemToBeDestroyed(false, nullptr);
    // The cell handed in is picked under the same test that MarkBlockedItems uses, so a cell
    // blocked just above is not preselected.
    if (_firstSelectedItem && _firstSelectedItem->Item() &&
        _inventory->IsItemAvailableForRemoving(*_firstSelectedItem->Item()))
        Select(*_firstSelectedItem);
    LoopOn(Loops::Update, {this, &InventoryDeleteModeUI::OnUpdate});
    Play();
}

// The grid's cells are used by the inventory window too, so their marks are removed here, before
// the base class drops. The raw cell pointers are then cleared so that none is kept past the
// session.
void InventoryDeleteModeUI::OnDrop() {
    _deleteCandidates.Clear();
    CloseBasketItems();
    UnmarkBlockedItems();
    UnselectAllItems();
    _selected = _selectedBasketItem = _activeInventoryItem = nullptr;
    _firstSelectedItem = nullptr;
    UIObject::OnDrop();
}

// Visits the Equipment cells and no other category. A cell without an item is blocked as well;
// that test comes first, so a null item is never dereferenced.
void InventoryDeleteModeUI::MarkBlockedItems() {
    for (const auto& cell : _items.At(ItemCategory::Equipment))
        cell->Block(!cell->Item() || !_inventory->IsItemAvailableForRemoving(*cell->Item()));
}

// An absent Equipment category is tolerated here: there is then nothing to unblock.
void InventoryDeleteModeUI::UnmarkBlockedItems() {
    if (auto* cells = _items.Find(ItemCategory::Equipment)) {
        for (const auto& cell : *cells) cell->Block(false);
    }
}

// Covers all categories, unlike the blocking, since a picked cell may come from any of them.
void InventoryDeleteModeUI::UnselectAllItems() {
    for (const auto& [category, cells] : _items) {
        for (const auto& cell : cells) cell->Select(false, false);
    }
}

void InventoryDeleteModeUI::UpdateSelectAmountText() {
    // The count is captured by value, so the text keeps the number taken here until this method is
    // called again. It counts cells, not units: a stack with 20 units picked adds 1.
    View().SelAmountText->SetComposed([count = _deleteCandidates.size()] {
        return Locale::GetString("Inventory_SelAmountText") + std::to_string(count);
    });
    View().DeleteButton->SetInteractable(_deleteCandidates.size() > 0);
}

// Toggles the cell. The first call selects it and enters it with 1 unit; a second call on the same
// cell deselects it and removes it. _selected still points at the cell after a removal, which is
// why the amount handlers also check that it is a candidate.
void InventoryDeleteModeUI::Select(SharedInventoryItemUIBase& cell) {
    _selected = &cell;
    _activeInventoryItem = &cell;
    View().MaxButton->GetSceneObject().SetActive(cell.Description().Stacked);
    cell.Select(!cell.IsSelected(), false);
    // Has to follow the flip above, because the new selection state decides between adding and
    // removing.
    MarkItemToBeDestroyed(cell.IsSelected(), &cell);
    UpdateSelectAmountText();
}

// Changes the panel alone; the candidates and _selected stay as they are.
void InventoryDeleteModeUI::HideAmountGroup() {
    View().DeleteAmountGroup->SetActive(false);
    View().Info1Text->GetSceneObject().SetActive(true);
}

// Keeps the candidate map and the amount panel in step with a cell's selection. A null candidate
// switches the panel without touching the map.
void InventoryDeleteModeUI::MarkItemToBeDestroyed(bool set, SharedInventoryItemUIBase* candidate) {
    View().Info1Text->GetSceneObject().SetActive(!set);
    View().DeleteAmountGroup->SetActive(set);
    if (candidate) {
        if (set) {
            // An amount already chosen is kept. Coming back from the basket to a cell set to 7
            // units leaves it at 7 instead of starting again at 1.
            if (!_deleteCandidates.Contains(candidate)) _deleteCandidates.Set(candidate, 1);
            const int amount = _deleteCandidates.At(candidate);
            View().MinusButton->SetInteractable(amount > 1);
            View().PlusButton->SetInteractable(amount < AmountOf(*candidate));
        } else {
            _deleteCandidates.Remove(candidate);
        }
    }
    UpdateDeleteAmountValue(candidate);
}

void InventoryDeleteModeUI::UpdateDeleteAmountValue(SharedInventoryItemUIBase* candidate) {
    // Covers both the null candidate and the one that MarkItemToBeDestroyed has just removed, for
    // which there is no amount to show.
    if (!candidate || !_deleteCandidates.Contains(candidate)) return;
    const std::string text = std::to_string(_deleteCandidates.At(candidate));
    View().Amount->SetText(text);
    // While the basket is closed there are no copies, so the search gives null and the panel text
    // alone changes.
    if (SharedInventoryItemUIBase* copy = FindBasketItemByDeleteCandidate(*candidate))
        copy->OverrideAmountText(text);
}

// Needs _selected to be set and to be a candidate; SetSelectedAmount checks both before it calls
// this.
void InventoryDeleteModeUI::UpdateAmountButtons() {
    const int amount = _deleteCandidates.At(_selected);
    View().MinusButton->SetInteractable(amount > 1);
    View().PlusButton->SetInteractable(amount < AmountOf(*_selected));
    UpdateDeleteAmountValue(_selected);
}

void InventoryDeleteModeUI::SetSelectedAmount(int amount) {
    if (!_selected || !_deleteCandidates.Contains(_selected)) return;
    // The amount stays between 1 and the units held: with 5 held, 0 becomes 1 and 9 becomes 5. The
    // inner max keeps the upper bound from falling below the lower one when the cell holds
    // nothing, as std::clamp requires.
    _deleteCandidates.Set(_selected, std::clamp(amount, 1, std::max(1, AmountOf(*_selected))));
    UpdateAmountButtons();
}

// Steps by one and leaves the upper limit to the clamp in SetSelectedAmount.
void InventoryDeleteModeUI::OnButtonPlusClick() {
    if (_selected && _deleteCandidates.Contains(_selected))
        SetSelectedAmount(_deleteCandidates.At(_selected) + 1);
}

void InventoryDeleteModeUI::OnButtonMinusClick() {
    if (_selected && _deleteCandidates.Contains(_selected))
        SetSelectedAmount(_deleteCandidates.At(_selected) - 1);
}

void InventoryDeleteModeUI::OnButtonMaxClick() {
    if (_selected) SetSelectedAmount(AmountOf(*_selected));
}

// Runs the amount while a button is held. After AutoEnumerateDelay the amount moves at a rate that
// covers the whole stack in AutoEnumerateTime. With 60 held and a hold of 1.25, 0.75 past the
// delay, the run is 0.75 / 3 * 60 = 15, so plus goes from 10 to 25 and minus from 40 to 25.
void InventoryDeleteModeUI::OnUpdate() {
    if (!_selected || !_deleteCandidates.Contains(_selected)) return;
    const float delta = LTime::DeltaTime();
    const auto held = static_cast<float>(AmountOf(*_selected));
    const auto start = static_cast<float>(_whenPressedItemsCount);
    // SetSelectedAmount disables the button at its limit, and from then on this timer stands
    // still.
    if (_minusButtonPressed && View().MinusButton->IsInteractable()) {
        _minusButtonPressedElapsed += delta;
        if (_minusButtonPressedElapsed > AutoEnumerateDelay) {
            const float run = (_minusButtonPressedElapsed - AutoEnumerateDelay) / AutoEnumerateTime * held;
            SetSelectedAmount(std::max(1, static_cast<int>(std::floor(start - run))));
        }
    }
    if (_plusButtonPressed && View().PlusButton->IsInteractable()) {
        _plusButtonPressedElapsed += delta;
        if (_plusButtonPressedElapsed > AutoEnumerateDelay) {
            const float run = (_plusButtonPressedElapsed - AutoEnumerateDelay) / AutoEnumerateTime * held;
            SetSelectedAmount(std::min(static_cast<int>(held), static_cast<int>(std::floor(run + start))));
        }
    }
}

// The basket.

void InventoryDeleteModeUI::OnBasketInClick() {
    // Opens the basket and fills it with one clone per candidate; the picked cells themselves stay
    // in the grid.
    InventoryDeleteModeUIView& view = View();
    view.BasketInButton->GetSceneObject().SetActive(false);
    view.BasketOutButton->GetSceneObject().SetActive(true);
    view.BasketBackground->SetActive(true);
    view.TopPanelBackground->SetActive(true);
    view.BasketCells->SetActive(true);
    for (const auto& [candidate, amount] : _deleteCandidates) {
        const Ref<SharedItemUIBase> clone = candidate->Clone(*view.BasketCellsContent);
        auto copy = Cast<SharedInventoryItemUIBase>(clone);
        // A clone of another cell type is left out of the basket, though its candidate stays
        // picked.
        if (!copy) continue;
        GetUIManager().CreateUiObject(copy, *view.BasketCellsContent, this);
        _basketItems.push_back(copy);
        copy->SetBasketMode();
        // The copy shows the units picked for deletion, not the units held.
        copy->OverrideAmountText(std::to_string(amount));
        Listen(copy, &SharedInventoryItemUIBase::Clicked, {this, &InventoryDeleteModeUI::OnSelect});
        Listen(copy, &SharedInventoryItemUIBase::BasketDeselectClicked,
               {this, &InventoryDeleteModeUI::OnBasketDeselect});
    }
    // Selecting the first copy gives the amount controls a target as soon as the basket opens.
    if (!_basketItems.empty()) OnSelect(*_basketItems.front());
}

// Makes a basket copy the current one. _selected becomes the grid cell behind it, not the copy, so
// the plus, minus, max and hold handlers work the same with the basket open or closed.
void InventoryDeleteModeUI::OnSelect(SharedInventoryItemUIBase& copy) {
    _selectedBasketItem = &copy;
    _selected = FindDeleteCandidateByBasketItem(copy);
    // All copies are deactivated first, which leaves the one activated next as the single active
    // copy.
    DeactivateAllBasketItems();
    copy.Activate(true, false);
    if (_selected) {
        const int amount = _deleteCandidates.At(_selected);
        View().MinusButton->SetInteractable(amount > 1);
        View().PlusButton->SetInteractable(amount < AmountOf(*_selected));
        View().Amount->SetText(std::to_string(amount));
        View().MaxButton->GetSceneObject().SetActive(_selected->Description().Stacked);
    }
    View().Info1Text->GetSceneObject().SetActive(false);
    View().DeleteAmountGroup->SetActive(true);
}

// Takes one copy out of the basket and its grid cell out of the candidates, then chooses what is
// current. With copies A, B and C and B current, removing A keeps B, while removing B moves on to
// A.
void InventoryDeleteModeUI::OnBasketDeselect(SharedInventoryItemUIBase& copy) {
    DeactivateAllBasketItems();
    if (SharedInventoryItemUIBase* candidate = FindDeleteCandidateByBasketItem(copy)) {
        _deleteCandidates.Remove(candidate);
        candidate->Select(false, false);
        if (candidate == _activeInventoryItem) candidate->Activate(true, false);
        // A cell that is no longer a candidate has no amount to edit, so the controls lose their
        // target until OnSelect sets another.
        if (candidate == _selected) _selected = nullptr;
    }
    // This reference keeps the copy alive: erasing it from _basketItems could otherwise release it
    // before CloseUiObject gets it.
    const Ref<SharedInventoryItemUIBase> closed = &copy;
    std::erase_if(_basketItems, [&](const auto& item) { return item == closed; });
    GetUIManager().CloseUiObject(closed.Get(), true);
    UpdateSelectAmountText();
    // The pointer is compared without being dereferenced, since it may be the copy closed just
    // above.
    const bool selectedStays = std::ranges::any_of(
        _basketItems, [this](const auto& item) { return item.Get() == _selectedBasketItem; });
    if (selectedStays) {
        OnSelect(*_selectedBasketItem);
    } else if (!_basketItems.empty()) {
        OnSelect(*_basketItems.front());
    } else {
        // The basket is now empty, so the panel goes back to the info text.
        _selectedBasketItem = nullptr;
        View().Info1Text->GetSceneObject().SetActive(true);
        View().DeleteAmountGroup->SetActive(false);
    }
}

// Closes the basket and hands the controls back to the grid, keeping the candidates and their
// amounts.
void InventoryDeleteModeUI::OnBasketOutClick() {
    InventoryDeleteModeUIView& view = View();
    _selectedBasketItem = nullptr;
    view.BasketInButton->GetSceneObject().SetActive(true);
    view.BasketOutButton->GetSceneObject().SetActive(false);
    view.BasketBackground->SetActive(false);
    view.TopPanelBackground->SetActive(false);
    view.BasketCells->SetActive(false);
    CloseBasketItems();
    if (_activeInventoryItem) {
        // The controls now show the last grid cell clicked, so they must act on it too.
        _selected = _activeInventoryItem;
        // A cell removed in the basket is no longer selected in the grid, so this takes the
        // removing branch and brings back the info text. A cell still picked gets its amount and
        // button states back.
        MarkItemToBeDestroyed(_activeInventoryItem->IsSelected(), _activeInventoryItem);
    }
}

void InventoryDeleteModeUI::CloseBasketItems() {
    // The loop walks a copy of the list, so it stays valid and keeps each item referenced even if
    // closing one alters _basketItems.
    for (const auto& copy : std::vector(_basketItems)) {
        if (copy->Alive()) GetUIManager().CloseUiObject(copy.Get(), true);
    }
    _basketItems.clear();
}

void InventoryDeleteModeUI::DeactivateAllBasketItems() {
    for (const auto& copy : _basketItems) {
        copy->Activate(false, false);
        copy->SetBasketMode();
    }
}

SharedInventoryItemUIBase*
InventoryDeleteModeUI::FindDeleteCandidateByBasketItem(SharedInventoryItemUIBase& copy) {
    // By the item itself: two unstacked items of one description are two candidates.
    for (const auto& [candidate, amount] : _deleteCandidates) {
        // Cells that show a description only have a null item on both sides, so the address of the
        // description tells them apart.
        if (candidate->Item() == copy.Item() && &candidate->Description() == &copy.Description())
            return candidate;
    }
    return nullptr;
}

// The reverse lookup, from grid cell to basket copy. Null is an ordinary result: the basket may be
// closed.
SharedInventoryItemUIBase*
InventoryDeleteModeUI::FindBasketItemByDeleteCandidate(SharedInventoryItemUIBase& candidate) {
    for (const auto& copy : _basketItems) {
        if (copy->Item() == candidate.Item() && &copy->Description() == &candidate.Description())
            return copy.Get();
    }
    return nullptr;
}

void InventoryDeleteModeUI::OnButtonBackClick() {
    GetUIManager().CloseUiObject(this);
}

void InventoryDeleteModeUI::OnButtonDeleteClick() {
    // With nothing picked there is nothing to confirm, so no window is made.
    if (_deleteCandidates.size() == 0) return;
    _inventoryDeleteConfirm = New<InventoryDeleteConfirmWindowUI>(*_inventory, _deleteCandidates);
    // The signal is listened to only once the window has been created; otherwise this mode simply
    // stays open.
    if (GetUIManager().CreateWindow(_inventoryDeleteConfirm, false, false))
        Listen(_inventoryDeleteConfirm, &InventoryDeleteConfirmWindowUI::Confirmed,
               {this, &InventoryDeleteModeUI::OnInventoryDeleteConfirm});
}

void InventoryDeleteModeUI::OnInventoryDeleteConfirm() {
    GetUIManager().CloseUiObject(this);
}

} // namespace Saltwake::World
