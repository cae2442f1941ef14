/*
 * Runs the production window of a ship building, which has a recipe tab for starting tasks and a
 * queue tab for watching, collecting and stopping them. The two tabs share the same info panels
 * and buttons, so each switch redraws them for the new mode. Choosing a recipe goes through
 * UpdateState, choosing a slot through OnProductionSlotClick, and slot events from the model come
 * back through OnSlotChange. The garden variant at the end sets one flag, which makes tasks
 * collectable only as a whole, and adds a legend.
 */
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/StringUtil.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Hud/WorldScreenTypes.h"
#include "World/Game.World/UI/Shared/RewardOverlayUI.h"
#include "World/Game.World/UI/Shared/ShortfallNote.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/Views/ItemsViewUtil.h"

namespace Saltwake::World {

namespace {

// Stands in for the count when the chosen recipe is greyed, since the chooser's own maximum never
// goes below 1.
constexpr std::string_view RedZero = "<color=#FF7070>0</color>";

// Accepts a reference that was not filled in, which the optional ItemInfoPanel needs.
void SetShown(const Weak<SceneObject>& object, bool show) {
    if (object) object->SetActive(show);
}

/// The order of a product's category among the recipes; categories without a cell come last.
int CategoryOrder(const InventoryItemDescription& product) {
    const int key = static_cast<int>(product.Category);
    // Keys 1 to 6 serve directly as the order. Keys 0 and 7 both give 10, so they tie with each
    // other behind the rest.
    return key >= 1 && key <= 6 ? key : 10;
}

} // namespace

void ProductionWindowUIView::Describe(Fields& fields) {
    fields.Required("RecipesContent", RecipesContent);
    fields.Required("RecipesPanel", RecipesPanel);
    fields.Required("QueuePanel", QueuePanel);
    fields.Required("ResourcesContent", ResourcesContent);
    fields.Required("ProductionSlotsContent", ProductionSlotsContent);
    fields.Required("CraftingItemContent", CraftingItemContent);
    fields.Required("ProductionPanel", ProductionPanel);
    fields.Required("ProductionTimerPanel", ProductionTimerPanel);
    fields.Required("ItemsSelectedPanel", ItemsSelectedPanel);
    fields.Required("EffectPanel", EffectPanel);
    fields.Required("ItemsMadePanel", ItemsMadePanel);
    fields.Required("ProgressBarPanel", ProgressBarPanel);
    fields.Required("ResourcePanel", ResourcePanel);
    fields.Required("EmptyRecipePanel", EmptyRecipePanel);
    fields.Required("LockedPanel", LockedPanel);
    fields.Required("ShortNote", ShortNote);
    fields.Required("ButtonsPanel", ButtonsPanel);
    fields.Required("StopOverlay", StopOverlay);
    fields.Required("FullQueueProduction", FullQueueProduction);
    // This panel and ItemDescription below are the two optional entries, so code that uses them
    // has to test them first.
    fields.Optional("ItemInfoPanel", ItemInfoPanel);
    fields.Required("LegendOverlay", LegendOverlay);
    fields.Required("CloseButton", CloseButton);
    fields.Required("StartButton", StartButton);
    fields.Required("TakeAllButton", TakeAllButton);
    fields.Required("StopButton", StopButton);
    fields.Required("TakeButton", TakeButton);
    fields.Required("RecipesButton", RecipesButton);
    fields.Required("RecipesButtonActive", RecipesButtonActive);
    fields.Required("RecipesButtonPassive", RecipesButtonPassive);
    fields.Required("RecipesButtonNotification", RecipesButtonNotification);
    fields.Required("QueueButton", QueueButton);
    fields.Required("QueueButtonActive", QueueButtonActive);
    fields.Required("QueueButtonPassive", QueueButtonPassive);
    fields.Required("QueueButtonNotification", QueueButtonNotification);
    fields.Required("MinusButton", MinusButton);
    fields.Required("PlusButton", PlusButton);
    fields.Required("MinusTrigger", MinusTrigger);
    fields.Required("PlusTrigger", PlusTrigger);
    fields.Required("StopOverlayCancelButton", StopOverlayCancelButton);
    fields.Required("StopOverlayApproveButton", StopOverlayApproveButton);
    fields.Required("LegendButton", LegendButton);
    fields.Required("CloseLegendButton", CloseLegendButton);
    fields.Required("ItemsCountSlider", ItemsCountSlider);
    fields.Required("HeaderText", HeaderText);
    fields.Required("BuildingLevel", BuildingLevel);
    fields.Required("ItemName", ItemName);
    fields.Required("ItemsCount", ItemsCount);
    fields.Required("MinItemsAmount", MinItemsAmount);
    fields.Required("MaxItemsAmount", MaxItemsAmount);
    fields.Required("Time", Time);
    fields.Required("ItemsProduced", ItemsProduced);
    fields.Required("ItemsOveral", ItemsOveral);
    fields.Required("LockDescription", LockDescription);
    fields.Required("QueueTabText", QueueTabText);
    fields.Required("QueueActiveTabText", QueueActiveTabText);
    fields.Optional("ItemDescription", ItemDescription);
    fields.Required("ProgressBar", ProgressBar);
    fields.Required("BuildingImage", BuildingImage);
    fields.Required("StartProductionAnimation", StartProductionAnimation);
}

ProductionWindowUI::ProductionWindowUI(std::string_view shipBuildingPath)
    : _shipBuilding(&PathUtil::GetModel<ShipBuilding>(*GlobalState::Context(), shipBuildingPath)) {
    // Set in the constructor so that the order is in place before OnInitialize builds the recipe
    // list.
    SetRecipeOrder(&CategoryOrder);
}

int ProductionWindowUI::GetReadyItemsAmount(const ProductionSlot& slot) {
    return slot.ReadyItemsAmount();
}

bool ProductionWindowUI::IsTakeable(const ProductionSlot& slot) const {
    // With 1 unit ready out of 3, the default rule allows taking it, while the whole-task rule
    // waits until all 3 are ready.
    return canTakeOnlyWhenAllItemsDone ? ProductionSlotUI::AllDone(slot) : GetReadyItemsAmount(slot) > 0;
}

void ProductionWindowUI::OnInitialize() {
    WorkshopWindowUIBase::OnInitialize();
    ProductionWindowUIView& view = View();

    _freeSlotsCount = 0;
    for (ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection()) {
        // Counts the unlocked slots, busy ones included, once while the window opens. The queue
        // tab shows this number as its total.
        if (slot.Description().Requirement->Check()) ++_freeSlotsCount;
    }
    ProductionSlotCategories& slots = _shipBuilding->Categories().Slots;
    // These observers sit on the building and not on one slot, so one handler serves the whole
    // queue.
    Observe(*_shipBuilding, slots.Cancelled, &ProductionWindowUI::OnSlotChange);
    Observe(*_shipBuilding, slots.ItemIsReady, &ProductionWindowUI::OnSlotChange);
    Observe(*_shipBuilding, slots.GotItems, &ProductionWindowUI::OnSlotChange);
    Observe(*_shipBuilding, slots.TaskAdded, &ProductionWindowUI::OnSlotChange);

    const auto& buildingView = ViewBag::Get<ShipBuildingViewDescription>(_shipBuilding->Description());
    buildingView.Name.ShowIn(*view.HeaderText);
    // The grade number starts at zero, so grade 0 is shown as level 1. It is widened before the
    // addition, which therefore cannot overflow an int.
    view.BuildingLevel->SetComposed([grade = int64_t{_shipBuilding->CurrentGradeNumber()} + 1] {
        return std::to_string(grade) + Locale::GetString("Production_BuildingLevel");
    });
    view.BuildingImage->SetSprite(AssetManager::GetAsset<SpriteAtlas>(UIAtlas)->Find(buildingView.Icon));

    for (const Weak<UIRect>& container :
         {view.RecipesContent, view.CraftingItemContent, view.ResourcesContent, view.ProductionSlotsContent})
        container->GetSceneObject().DestroyChildren();

    // Connected before the recipes are built, so that a change of the count during that step
    // already reaches the texts.
    _amount.Changed.Add({this, &ProductionWindowUI::OnItemsCountChanged});
    OnClick(view.CloseButton.Get(), {this, &ProductionWindowUI::OnCloseButtonClick});
    OnClick(view.RecipesButton.Get(), {this, &ProductionWindowUI::OnRecipesButtonClick});
    OnClick(view.QueueButton.Get(), {this, &ProductionWindowUI::OnQueueButtonClick});
    OnClick(view.StartButton.Get(), {this, &ProductionWindowUI::OnStartButtonClick});
    OnClick(view.TakeAllButton.Get(), {this, &ProductionWindowUI::OnTakeAllButtonClick});
    OnClick(view.TakeButton.Get(), {this, &ProductionWindowUI::OnTakeButtonClick});
    OnClick(view.StopButton.Get(), {this, &ProductionWindowUI::OnStopButtonClick});
    OnClick(view.StopOverlayCancelButton.Get(), {this, &ProductionWindowUI::OnStopOverlayCancelButtonClick});
    OnClick(view.StopOverlayApproveButton.Get(),
            {this, &ProductionWindowUI::OnStopOverlayApproveButtonClick});
    WireAmountChooser(_amount, view);

    bool anyReady = false;
    bool anyAllDone = false;
    for (const ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection()) {
        anyReady = anyReady || GetReadyItemsAmount(slot) > 0;
        anyAllDone = anyAllDone || ProductionSlotUI::AllDone(slot);
    }
    std::vector<RecipeDescription*> recipes;
    for (RecipeDescription& recipe : _shipBuilding->Description().Recipes->GetSortedCollection())
        recipes.push_back(&recipe);
    InitializeRecipes(recipes, *view.RecipesContent);
    UpdateQueueTabButton();
    // Sets the panels for the starting tab. It is needed here because SetQueueMode, which also
    // does this, runs below only if there is something to collect.
    UpdateTabs();
    // Opens on the queue when there is something to take, judged by the same rule as IsTakeable.
    // The slot widgets are not created until the queue is first shown.
    if (canTakeOnlyWhenAllItemsDone ? anyAllDone : anyReady) SetQueueMode();
    LoopOn(Loops::Update, {this, &ProductionWindowUI::OnTick});
    Play();
}

void ProductionWindowUI::OnDrop() {
    // The chooser's listeners and the slot widgets are released while the window is still whole,
    // before the base class tears it down.
    _amount.Changed.Clear();
    _productionSlots.Clear();
    WorkshopWindowUIBase::OnDrop();
}

void ProductionWindowUI::OnCloseButtonClick() {
    GetUIManager().CloseWindow(this, true);
}

// The recipes.

void ProductionWindowUI::UpdateState(SharedInventoryItemUIBase& itemUI) {
    ProductionWindowUIView& view = View();
    const bool locked = itemUI.IsLocked();
    const InventoryItemDescription& product = itemUI.Description();
    SetShown(view.ItemInfoPanel, !locked);
    view.ProductionPanel->SetActive(!locked);
    view.ResourcePanel->SetActive(!locked);
    view.ButtonsPanel->SetActive(!locked);
    view.LockedPanel->SetActive(locked);
    view.ProgressBarPanel->SetActive(!itemUI.IsGrayedOut() && product.Stacked);

    // The lookup goes by the address of the product description, so the cell must belong to one of
    // this window's recipes.
    RecipeDescription& recipe = *_recipes.At(&product);
    view.LockDescription->SetComposed([requirement = recipe.Requirement] {
        return RequirementParser::ParseRequirement(requirement.Get());
    });
    // Stored before the slider is reset, because OnItemsCountChanged reads it to choose between
    // the number and the red zero.
    _currentSelectedRecipeUI = &itemUI;
    _recipesItems.At(&product)->Name.ShowIn(*view.ItemName);
    UpdateCraftingItemSlot(product);
    ShowMaterials(*view.ResourcesContent);
    UpdateSlider();
    UpdateTime();
    view.StartButton->SetInteractable(!itemUI.IsGrayedOut());
    // A locked recipe hides the buttons and says what it waits for; an open one is greyed for its materials.
    ShortfallNote::Show(*view.ShortNote, itemUI.IsGrayedOut() && !locked ? ShortfallNote::MaterialsKey : "");
}

void ProductionWindowUI::UpdateCraftingItemSlot(const InventoryItemDescription& itemDescription) {
    ProductionWindowUIView& view = View();
    ShowProduct(itemDescription, *view.CraftingItemContent);
    if (view.ItemDescription)
        view.ItemDescription->SetComposed([product = &ViewBag::Get<InventoryItemViewDescription>(
                                               itemDescription)] { return product->Description(); });
}

void ProductionWindowUI::UpdateSlider() {
    const RecipeDescription& recipe = SelectedRecipeDescription();
    // The amount that can be made is limited by the materials and by the cap of the building's
    // current grade. A result of 0 is raised to 1 so that the chooser keeps a valid range; the
    // greyed Start button is what prevents a task then.
    _amount.Reset(View(), std::max(_inventory->CalcRecipeMaxProducedAmount(
                                       recipe, recipe.GetCap(_shipBuilding->CurrentGrade())),
                                   1));
}

void ProductionWindowUI::UpdateTime() {
    const RecipeDescription& recipe = SelectedRecipeDescription();
    const int unit = WorkshopUtil::UnitTime(recipe, _shipBuilding->CurrentGradeDescription().CraftTimeMult);
    // The unit time is in milliseconds and the division drops the remainder: 1500 ms for 3 units
    // is 4500, shown as 4 s. The product is taken in 64 bits, since 2,000,000 ms for 2000 units
    // would overflow an int. The count is captured by value, so this method has to run again after
    // each change.
    View().Time->SetComposed(
        [seconds = int64_t{unit} * _amount.Count() / 1000] { return TimeFormatsUtil::DHMS(seconds, false); });
}

void ProductionWindowUI::UpdateResourcesCount(int count) {
    WorkshopUtil::ShowMaterialAmounts(_resourcesUIs, count);
}

void ProductionWindowUI::OnItemsCountChanged(int newCount) {
    const bool grayed = _currentSelectedRecipeUI && _currentSelectedRecipeUI->IsGrayedOut();
    // A greyed recipe shows zero even though the chooser still holds at least 1.
    View().ItemsCount->SetText(grayed ? std::string(RedZero) : std::to_string(_amount.Count()));
    UpdateResourcesCount(newCount);
    UpdateTime();
}

void ProductionWindowUI::OnStartButtonClick() {
    ProductionWindowUIView& view = View();
    // A free slot is looked for before anything else, so a full queue only plays its notice and
    // leaves the model untouched.
    ProductionSlot* slot = _shipBuilding->FindFreeProductionSlot();
    if (!slot) {
        // Switched off and on, so that its appearance starts again.
        view.FullQueueProduction->SetActive(false);
        view.FullQueueProduction->SetActive(true);
        return;
    }
    if (!_currentSelectedRecipeUI) return;
    view.StartProductionAnimation->Play();
    slot->AddTask(SelectedRecipeDescription(), _amount.Count());
    // The new task can change what may still be made, so both the chosen recipe, with its slider
    // range, and the whole list are refreshed.
    UpdateState(*_currentSelectedRecipeUI);
    UpdateRecipesSlots();
}

// The queue.

void ProductionWindowUI::OnRecipesButtonClick() {
    SetNotQueueMode();
}

void ProductionWindowUI::OnQueueButtonClick() {
    SetQueueMode();
}

void ProductionWindowUI::SetQueueMode() {
    // Pressing the tab that is already open does nothing, which avoids redrawing the same content.
    if (_isQueueMode) return;
    _isQueueMode = true;
    // A locked recipe may have hidden this panel in UpdateState, and the queue needs it for its
    // own buttons.
    View().ButtonsPanel->SetActive(true);
    UpdateTabs();
    // The slots come before the info and the buttons, because on the first visit this step also
    // selects the slot that those two describe.
    UpdateProductionSlots();
    UpdateProductionInfo();
    UpdateButtons();
}

void ProductionWindowUI::SetNotQueueMode() {
    if (!_isQueueMode) return;
    _isQueueMode = false;
    UpdateTabs();
    UpdateRecipesSlots();
    UpdateProductionInfo();
    UpdateButtons();
    // Runs last on purpose. UpdateProductionInfo turns on the recipe panels without asking about
    // locks, and this call then hides them again for a locked recipe and restores the note that
    // the queue switched off.
    if (_currentSelectedRecipeUI) UpdateState(*_currentSelectedRecipeUI);
}

void ProductionWindowUI::UpdateTabs() {
    ProductionWindowUIView& view = View();
    view.RecipesPanel->SetActive(!_isQueueMode);
    view.RecipesButtonActive->SetActive(!_isQueueMode);
    view.RecipesButtonPassive->SetActive(_isQueueMode);
    view.QueuePanel->SetActive(_isQueueMode);
    view.QueueButtonActive->SetActive(_isQueueMode);
    view.QueueButtonPassive->SetActive(!_isQueueMode);
}

void ProductionWindowUI::UpdateQueueTabButton() {
    int busy = 0;
    bool anyReady = false;
    for (const ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection()) {
        // A slot whose units are finished but not collected still has an amount, so it counts as
        // busy. With 2 such or working slots out of 4 unlocked, the text receives 2 and 4.
        if (slot.GetAmount() > 0) ++busy;
        anyReady = anyReady || GetReadyItemsAmount(slot) > 0;
    }
    const auto text = [busy, free = _freeSlotsCount] {
        return StringUtil::FormatString(Locale::GetString("Production_WorkingQueue"), busy, free);
    };
    View().QueueTabText->SetComposed(text);
    View().QueueActiveTabText->SetComposed(text);
    View().QueueButtonNotification->SetActive(anyReady);
}

void ProductionWindowUI::UpdateProductionSlots() {
    for (ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection()) {
        // Each slot gets its widget once, kept under the slot's address. Later calls only refresh
        // it, which keeps the selection and the click listener.
        if (const Ref<ProductionSlotUI> widget = _productionSlots.GetOr(&slot)) {
            widget->UpdateState();
            continue;
        }
        const auto widget =
            GetUIManager().CreateUiObject(New<ProductionSlotUI>(slot), *View().ProductionSlotsContent, this);
        _productionSlots.Set(&slot, widget);
        Listen(widget, &ProductionSlotUI::Clicked, {this, &ProductionWindowUI::OnProductionSlotClick});
    }
    // With nothing selected yet, the first slot is chosen through the same path as a real click,
    // so the highlight, the info and the buttons agree.
    if (!_currentProductionSlotUI && !_productionSlots.empty())
        OnProductionSlotClick(*_productionSlots.Values().front());
}

void ProductionWindowUI::OnProductionSlotClick(ProductionSlotUI& slotUI) {
    // The old slot is unmarked before the new one is marked. In the reverse order, clicking the
    // selected slot again would remove its highlight.
    if (_currentProductionSlotUI) _currentProductionSlotUI->SelectSlot(false);
    _currentProductionSlotUI = &slotUI;
    slotUI.SelectSlot(true);
    UpdateProductionInfo();
    UpdateButtons();
}

void ProductionWindowUI::UpdateProductionInfo() {
    ProductionWindowUIView& view = View();
    SetShown(view.ItemInfoPanel, false);
    // All the shared panels are hidden first, so each case below only has to turn on its own and
    // nothing remains from the previous tab or slot.
    for (const Weak<SceneObject>& panel :
         {view.ProductionPanel, view.ResourcePanel, view.LockedPanel, view.EmptyRecipePanel,
          view.ItemsMadePanel, view.ProductionTimerPanel, view.ItemsSelectedPanel, view.EffectPanel})
        panel->SetActive(false);

    if (!_isQueueMode) {
        SetShown(view.ItemInfoPanel, true);
        view.ProductionPanel->SetActive(true);
        view.ResourcePanel->SetActive(true);
        view.ProductionTimerPanel->SetActive(true);
        view.ItemsSelectedPanel->SetActive(true);
        return;
    }
    if (!_currentProductionSlotUI) return;
    ProductionSlot& slot = _currentProductionSlotUI->Slot();
    // The task is tested before the requirement, so a slot that holds units shows them whatever
    // its requirement says. Only an empty slot can appear here as locked or as waiting for a
    // recipe.
    if (slot.GetAmount() > 0) {
        SetShown(view.ItemInfoPanel, true);
        view.ProductionPanel->SetActive(true);
        view.ItemsMadePanel->SetActive(true);
        view.EffectPanel->SetActive(slot.InProduction());
        // The cell can be null; the product and the name then stay as they were.
        if (SharedInventoryItemUIBase* cell = _currentProductionSlotUI->ItemUI()) {
            UpdateCraftingItemSlot(cell->Description());
            ViewBag::Get<InventoryItemViewDescription>(cell->Description()).Name.ShowIn(*view.ItemName);
        }
        UpdateProductionInfoProgress();
    } else if (!slot.Description().Requirement->Check()) {
        view.LockedPanel->SetActive(true);
        view.LockDescription->SetComposed([requirement = slot.Description().Requirement] {
            return RequirementParser::ParseRequirement(requirement.Get());
        });
    } else {
        view.EmptyRecipePanel->SetActive(true);
    }
}

void ProductionWindowUI::UpdateProductionInfoProgress() {
    if (!_currentProductionSlotUI) return;
    const ProductionSlot& slot = _currentProductionSlotUI->Slot();
    // An idle slot has no time to divide by and nothing to count, so the texts and the bar are
    // left alone.
    if (slot.GetAmount() == 0 || !slot.GetRecipeDescription()) return;
    ProductionWindowUIView& view = View();
    view.ItemsProduced->SetText(std::to_string(GetReadyItemsAmount(slot)));
    view.ItemsOveral->SetText(std::to_string(slot.GetAmount()));
    // A finished task fills the bar outright, without consulting Progress.
    if (ProductionSlotUI::AllDone(slot)) {
        view.ProgressBar->SetFillAmount(1);
        return;
    }
    float total = static_cast<float>(slot.ProductionTime());
    if (canTakeOnlyWhenAllItemsDone) total *= static_cast<float>(slot.GetAmount());
    // Progress is in seconds and the total in milliseconds: 15 s of a 30000 ms unit is 15 / 30,
    // half the bar. A total of zero gives a full bar instead of a division by zero.
    view.ProgressBar->SetFillAmount(total <= 0 ? 1.f : slot.Progress() / (total / 1000.f));
}

void ProductionWindowUI::UpdateButtons() {
    bool anyTakeable = false;
    for (const ProductionSlot& slot : _shipBuilding->Slots().GetSortedCollection())
        anyTakeable = anyTakeable || IsTakeable(slot);
    ProductionWindowUIView& view = View();
    const ProductionSlot* selected = _currentProductionSlotUI ? &_currentProductionSlotUI->Slot() : nullptr;
    view.TakeAllButton->GetSceneObject().SetActive(_isQueueMode && anyTakeable);
    view.TakeButton->GetSceneObject().SetActive(_isQueueMode && selected && IsTakeable(*selected));
    // By default a task can be stopped only until its first unit is ready, so 1 ready out of 3
    // hides the button. Under the whole-task rule it stays available for as long as the slot is
    // producing.
    const bool stoppable = selected && selected->InProduction() &&
                           (canTakeOnlyWhenAllItemsDone || GetReadyItemsAmount(*selected) == 0);
    view.StopButton->GetSceneObject().SetActive(_isQueueMode && stoppable);
    view.StartButton->GetSceneObject().SetActive(!_isQueueMode);
    // The note tells why the chosen recipe's Start is greyed, and the queue shows no Start.
    if (_isQueueMode) view.ShortNote->SetActive(false);
}

void ProductionWindowUI::TakeInto(ProductionSlot& slot, OrderedMap<InventoryItem*, int>& taken) {
    for (const ProductionReadyItem& unit : slot.ReadyItems()) {
        // Equal items are added together across units and slots: two units that each give 3 of an
        // item make one entry of 6. The indexing starts a new item at zero.
        for (const AmountedItem& output : unit.Items) taken[&*output.Item] += output.Amount;
    }
    // Comes after the tally, which reads the ready units that this call takes out of the slot.
    slot.TakeItems();
}

void ProductionWindowUI::OnTakeButtonClick() {
    // The button is hidden when no slot is selected, but the handler does not rely on that.
    if (!_currentProductionSlotUI) return;
    OrderedMap<InventoryItem*, int> taken;
    TakeInto(_currentProductionSlotUI->Slot(), taken);
    GetUIManager().CreateUiObject(New<RewardOverlayUI>(std::move(taken)), GetSceneObject(), this);
}

void ProductionWindowUI::OnTakeAllButtonClick() {
    OrderedMap<InventoryItem*, int> taken;
    // Goes through the widgets and not the building's slots. The map is filled when the queue is
    // first shown, and the button appears only in that tab.
    for (const auto& [slot, widget] : _productionSlots) {
        if (canTakeOnlyWhenAllItemsDone && !ProductionSlotUI::AllDone(*slot)) continue;
        TakeInto(*slot, taken);
    }
    // One overlay shows the combined result of all the slots, so it is created after the loop.
    GetUIManager().CreateUiObject(New<RewardOverlayUI>(std::move(taken)), GetSceneObject(), this);
}

void ProductionWindowUI::OnStopButtonClick() {
    // Only asks for confirmation; the task is cancelled in the approve handler.
    View().StopOverlay->SetActive(true);
}

void ProductionWindowUI::OnStopOverlayCancelButtonClick() {
    View().StopOverlay->SetActive(false);
}

void ProductionWindowUI::OnStopOverlayApproveButtonClick() {
    // The question is closed before the task is cancelled, so it is already gone when the window
    // redraws for the cancelled slot.
    View().StopOverlay->SetActive(false);
    if (_currentProductionSlotUI) _currentProductionSlotUI->Slot().Cancel(true);
}

void ProductionWindowUI::OnSlotChange() {
    // A model event can arrive while the window has no view, and every step below needs one.
    if (!HasView()) return;
    UpdateQueueTabButton();
    UpdateButtons();
    // The slot widgets observe their own slots, so only the shared panels are redrawn here. In the
    // recipe tab it is the list that may change, as items taken or returned affect what can be
    // made.
    if (_isQueueMode) {
        UpdateProductionInfo();
        UpdateProductionInfoProgress();
    } else {
        UpdateRecipesSlots();
    }
}

void ProductionWindowUI::OnTick() {
    if (_isQueueMode) UpdateProductionInfoProgress();
    ProductionWindowUIView& view = View();
    // The chooser is advanced in both tabs, while the progress above is read only when the queue
    // is showing.
    _amount.Tick(view, SliderMoveDelay, SliderMoveTime);
}

// The garden.

GardenProductionWindowUI::GardenProductionWindowUI(std::string_view shipBuildingPath)
    : ProductionWindowUI(shipBuildingPath) {
    // The flag belongs to the base class, so it is set in the body and not in the initializer
    // list. It has to be set before OnInitialize, which uses it to choose the opening tab.
    canTakeOnlyWhenAllItemsDone = true;
}

void GardenProductionWindowUI::OnInitialize() {
    // The base sets up the whole window first. The legend is connected only here, although the
    // shared view requires its objects in every prefab of this window.
    ProductionWindowUI::OnInitialize();
    OnClick(View().LegendButton.Get(), {this, &GardenProductionWindowUI::OnLegendButtonClick});
    OnClick(View().CloseLegendButton.Get(), {this, &GardenProductionWindowUI::OnCloseLegendButtonClick});
}

void GardenProductionWindowUI::OnLegendButtonClick() {
    View().LegendOverlay->SetActive(true);
}

void GardenProductionWindowUI::OnCloseLegendButtonClick() {
    View().LegendOverlay->SetActive(false);
}

} // namespace Saltwake::World
