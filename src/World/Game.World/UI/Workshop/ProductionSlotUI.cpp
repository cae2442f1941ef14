/*
 * Draws one production slot at two speeds. UpdateState redoes the panels, the name and the product
 * cell when a task is added, cancelled or collected, while UpdateSlotText refreshes the remaining
 * time and the ready count on ticks during production. OnInitialize connects the slot's events,
 * the button and the tick. The widget only reads the slot: a click is passed on through Clicked,
 * and the listener answers by calling SelectSlot.
 */
#include "World/Game.World/UI/Workshop/ProductionSlotUI.h"

#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/UI/Workshop/WorkshopAmountChooser.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World {

void ProductionSlotUIView::Describe(Fields& fields) {
    fields.Required("FreeState", FreeState);
    fields.Required("ProductionState", ProductionState);
    fields.Required("LockedState", LockedState);
    fields.Required("Selected", Selected);
    fields.Required("ItemContent", ItemContent);
    fields.Required("TimerPanel", TimerPanel);
    fields.Required("DonePanel", DonePanel);
    fields.Required("Notification", Notification);
    fields.Required("SlotButton", SlotButton);
    fields.Required("ItemName", ItemName);
    fields.Required("Time", Time);
    fields.Required("ItemsDone", ItemsDone);
    fields.Required("ItemsMax", ItemsMax);
}

ProductionSlotUI::ProductionSlotUI(ProductionSlot& slot) : _slot(&slot) {}

void ProductionSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    ProductionSlotUIView& view = View();
    // Empties the container first, so that the cell made by UpdateState is the only one in it.
    view.ItemContent->GetSceneObject().DestroyChildren();
    _inventory = &Inventory::Of(*GlobalState::Context());
    ProductionSlotCategories& categories = _slot->Categories();
    Observe(*_slot, categories.ItemIsReady, &ProductionSlotUI::OnItemsReady);
    Observe(*_slot, categories.GotItems, &ProductionSlotUI::OnGetItems);
    Observe(*_slot, categories.Cancelled, &ProductionSlotUI::OnCancel);
    Observe(*_slot, categories.TaskAdded, &ProductionSlotUI::OnTaskAdd);
    OnClick(view.SlotButton.Get(), {this, &ProductionSlotUI::OnSlotButtonClick});
    view.FreeState->SetActive(true);
    UpdateState();
    LoopOn(Loops::Update, {this, &ProductionSlotUI::OnTick});
    Play();
}

void ProductionSlotUI::OnDrop() {
    // Listeners are dropped before the base teardown, so no click is passed on from a widget that
    // is going away.
    Clicked.Clear();
    _itemUI = nullptr;
    UIObject::OnDrop();
}

void ProductionSlotUI::SelectSlot(bool isSelect) {
    View().Selected->SetActive(isSelect);
}

void ProductionSlotUI::UpdateState() {
    ProductionSlotUIView& view = View();
    // The lock is tested first and wins over the amount, so exactly one of the three states is
    // active. An unlocked slot with amount 0 is free; with amount 2 it is in production.
    const bool locked = !_slot->Description().Requirement->Check();
    const bool idle = !locked && _slot->GetAmount() == 0;
    view.LockedState->SetActive(locked);
    view.FreeState->SetActive(idle);
    view.ProductionState->SetActive(!locked && !idle);
    // Everything below needs a task, because the recipe is dereferenced to find its product.
    if (locked || idle) return;

    const bool done = AllDone(*_slot);
    view.DonePanel->SetActive(done);
    view.TimerPanel->SetActive(!done);
    const InventoryItemDescription& product =
        ItemsViewUtil::GetItemDescriptionFromRecipe(Deref(_slot->GetRecipeDescription()));
    ViewBag::Get<InventoryItemViewDescription>(product).Name.ShowIn(*view.ItemName);
    view.ItemsDone->SetText(std::to_string(_slot->ReadyItemsAmount()));
    view.ItemsMax->SetText("/" + std::to_string(_slot->GetAmount()));
    // The previous cell is closed before a new one is made, or the two would sit together in the
    // container. It may already be gone, hence the Alive check.
    if (_itemUI && _itemUI->Alive()) GetUIManager().CloseUiObject(_itemUI.Get(), true);
    _itemUI = GetUIManager().CreateUiObject(SharedItemUIFactory::Create(*_inventory, product, nullptr),
                                            *view.ItemContent, this);
    _itemUI->ShowAmountBlock(false);
    UpdateSlotText();
}

void ProductionSlotUI::UpdateSlotText() {
    if (_slot->GetAmount() == 0 || !_slot->GetRecipeDescription()) return;
    const float unit = static_cast<float>(_slot->ProductionTime()) / 1000.f;
    // ProductionTime is in milliseconds for one unit and Progress is in seconds. With 60000 ms, 3
    // units, 1 ready and 20 s of progress, 180 - 60 - 20 leaves 100 s. The result is clamped at
    // zero and rounded up, so 0.2 s still shows as 1.
    const float left = unit * static_cast<float>(_slot->GetAmount()) -
                       unit * static_cast<float>(_slot->ReadyItemsAmount()) - _slot->Progress();
    View().Time->SetText(TimeFormatsUtil::DHMS(Numbers::CeilToInt(std::max(left, 0.f)), false));
    View().ItemsDone->SetText(std::to_string(_slot->ReadyItemsAmount()));
}

void ProductionSlotUI::OnItemsReady() {
    // A unit that is ready while others remain changes no panel here; the tick brings its count up
    // to date.
    if (!AllDone(*_slot)) return;
    View().DonePanel->SetActive(true);
    View().TimerPanel->SetActive(false);
    UpdateSlotText();
}

void ProductionSlotUI::OnGetItems() {
    UpdateState();
}

void ProductionSlotUI::OnCancel() {
    UpdateState();
}

void ProductionSlotUI::OnTaskAdd() {
    UpdateState();
}

void ProductionSlotUI::OnSlotButtonClick() {
    Clicked(*this);
}

void ProductionSlotUI::OnTick() {
    // A hidden widget skips the text work and catches up on the first tick after it is shown
    // again.
    if (_slot->InProduction() && GetSceneObject().IsActiveInHierarchy()) UpdateSlotText();
}

bool ProductionSlotUI::AllDone(const ProductionSlot& slot) {
    // The test for at least one unit matters: an empty slot has 0 ready of 0 and would otherwise
    // count as done.
    return slot.GetAmount() >= 1 && slot.ReadyItemsAmount() == slot.GetAmount();
}

} // namespace Saltwake::World
