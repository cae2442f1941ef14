/*
 * Runs the window in which the player picks a fuel, chooses an amount and burns it in the boiler.
 * OnInitialize maps each fuel to its recipe, attaches the handlers and then selects the first
 * fuel, which fills the rest of the window. The chosen cell, its count and the flag for a full
 * boiler are shared state: UpdateTime sets the flag, so it runs before UpdateAddedTime and
 * UpdateBottomBlock, which read it. Buttons and slider both change the count through
 * SetCurrentItemsCount, whose event refreshes texts and bars. A timer repeats these refreshes
 * while the ship travels.
 */
#include "World/Game.WorldShip/Boiler/BoilerWindowUI.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerTrigger.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Ship/Boiler.h"
#include "Model/Game.Models/Ship/ShipGradeInfo.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Events/GEvent.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Services/Communication/Commands/ShipUpgradeCommands.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::WorldShip {
namespace {

const Color RedColor{1.f, 0.4392157f, 0.4392157f, 1.f};

std::string Minutes(int64_t ms) {
    return TimeFormatsUtil::M(ms, /*roundToCeil=*/true);
}

// Activating an effect that is still active would change nothing, so it is switched off first to
// begin again.
void Restart(SceneObject& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace

// All fields are required, and the window uses them without null checks; one made optional would
// need a check wherever it is used.
void BoilerWindowUIView::Describe(Fields& fields) {
    fields.Required("ItemsContainer", ItemsContainer);
    fields.Required("BurningItemContainer", BurningItemContainer);
    fields.Required("LockedPanel", LockedPanel);
    fields.Required("LockDescription", LockDescription);
    fields.Required("LimitTimePanel", LimitTimePanel);
    fields.Required("LimitTime", LimitTime);
    fields.Required("PlusTimePanel", PlusTimePanel);
    fields.Required("PlusTime", PlusTime);
    fields.Required("MaxBoilerResourcePanel", MaxBoilerResourcePanel);
    fields.Required("InfoLimitTimePanel", InfoLimitTimePanel);
    fields.Required("BoilerInfoOverlay", BoilerInfoOverlay);
    fields.Required("QuestionButton", QuestionButton);
    fields.Required("BoilerInfoOverlayButton", BoilerInfoOverlayButton);
    fields.Required("AmountSelectedItemPanel", AmountSelectedItemPanel);
    fields.Required("ProgressBarPanel", ProgressBarPanel);
    fields.Required("WorkBoilerEffect", WorkBoilerEffect);
    fields.Required("AddResourceEffect", AddResourceEffect);
    fields.Required("CloseButton", CloseButton);
    fields.Required("AddButton", AddButton);
    fields.Required("MinusButton", MinusButton);
    fields.Required("PlusButton", PlusButton);
    fields.Required("MinusTrigger", MinusTrigger);
    fields.Required("PlusTrigger", PlusTrigger);
    fields.Required("ItemsCountSlider", ItemsCountSlider);
    fields.Required("BoilerLevel", BoilerLevel);
    fields.Required("ResourceName", ResourceName);
    fields.Required("ItemsCount", ItemsCount);
    fields.Required("MaxItemsAmount", MaxItemsAmount);
    fields.Required("CurrentTime", CurrentTime);
    fields.Required("MaxTime", MaxTime);
    fields.Required("ProgressYellow", ProgressYellow);
    fields.Required("ProgressGreen", ProgressGreen);
    fields.Required("ProgressRed", ProgressRed);
}

// ---- Opening
// -------------------------------------------------------------------------------------------------

void BoilerWindowUI::OnInitialize() {
    CanvasInteractableUIObject::OnInitialize();
    UIActivityController::ActivateCommonUI(false);
    const BoilerWindowUIView& view = View();
    view.ItemsContainer->GetSceneObject().DestroyChildren();
    view.BurningItemContainer->GetSceneObject().DestroyChildren();

    IContext& context = *GlobalState::Context();
    _traveling = &context.GetChild<Traveling>(BlEntityId::Traveling);
    _boiler = &CastTo<Boiler>(
        context.GetChild<ShipUpgradeCollection>(BlEntityId::ShipUpgrades).Item(ShipGradeInfo::BoilerKey));
    // The first price entry of a recipe counts as its fuel and becomes the key by which the
    // selected cell finds the recipe. A recipe without a price has no such key, and a boiler
    // without recipes leaves nothing to select, so both end in an error.
    for (RecipeDescription& recipe : _boiler->Description().Recipes->GetSortedCollection()) {
        if (recipe.Price.empty())
            throw ContentError(
                fmt::format("BoilerWindowUI::OnInitialize/Recipe {} burns nothing", recipe.Key()));
        _recipes.Add(&recipe.Price.front().Description, &recipe);
    }
    if (_recipes.size() == 0) throw ContentError("BoilerWindowUI::OnInitialize/The boiler has no recipes");
    _inventory = &context.GetChild<Inventory>(BlEntityId::Inventory);

    // The level is named once the boiler has been raised, as the shipyard names it.
    const int level = _boiler->Level();
    view.BoilerLevel->SetComposed(
        [level] { return std::to_string(level) + Locale::GetString(BoilerLevelId); });
    // At level 0 the label's whole parent is hidden, not just the text.
    Deref(view.BoilerLevel->GetSceneObject().Parent()).SetActive(level > 0);
    view.MaxTime->SetComposed([capacity = Capacity()] { return Minutes(capacity); });

    OnClick(view.CloseButton, {this, &BoilerWindowUI::OnCloseButtonClick});
    OnClick(view.BoilerInfoOverlayButton, {this, &BoilerWindowUI::OnOverlayCloseButtonClick});
    OnClick(view.QuestionButton, {this, &BoilerWindowUI::OnQuestionButtonClick});
    OnClick(view.AddButton, {this, &BoilerWindowUI::OnAddButtonClick});
    OnClick(view.MinusButton, {this, &BoilerWindowUI::OnMinusButtonClick});
    OnClick(view.PlusButton, {this, &BoilerWindowUI::OnPlusButtonClick});
    Listen(view.ItemsCountSlider, &Slider::Changed, {this, &BoilerWindowUI::OnSliderValueChange});
    // This listener must be in place before UpdateItems, because selecting the first fuel there
    // already sets a count and leaves it to the listener to show it.
    _itemsCountChanged.Add({this, &BoilerWindowUI::OnItemsCountChanged});
    Listen(view.MinusTrigger, &PointerTrigger::Down, {this, &BoilerWindowUI::OnMinusButtonDown});
    Listen(view.MinusTrigger, &PointerTrigger::Up, {this, &BoilerWindowUI::OnMinusButtonUp});
    Listen(view.PlusTrigger, &PointerTrigger::Down, {this, &BoilerWindowUI::OnPlusButtonDown});
    Listen(view.PlusTrigger, &PointerTrigger::Up, {this, &BoilerWindowUI::OnPlusButtonUp});

    UpdateItems();

    TimerUtil::Create(Loops::Update, 1, {this, &BoilerWindowUI::OnBoilerTick}, /*once=*/false,
                      /*callInCurrentFrame=*/true)
        ->Bind(this);
    OnBoilerTick();
    LoopOn(Loops::Update, {this, &BoilerWindowUI::OnTick});
    Play();
}

void BoilerWindowUI::OnDrop() {
    // Counterpart of the call in OnInitialize; without it the common UI would stay off after the
    // window is gone.
    UIActivityController::ActivateCommonUI(true);
    AddButtonClicked.Clear();
    _itemsCountChanged.Clear();
    CanvasInteractableUIObject::OnDrop();
}

void BoilerWindowUI::OnCloseButtonClick() {
    UIManager::Instance().CloseWindow(this, true, false);
}

void BoilerWindowUI::OnOverlayCloseButtonClick() {
    View().BoilerInfoOverlay->SetActive(false);
}

void BoilerWindowUI::OnQuestionButtonClick() {
    View().BoilerInfoOverlay->SetActive(true);
}

// ---- The fuels
// -----------------------------------------------------------------------------------------------

void BoilerWindowUI::UpdateItems() {
    // Lock and stock are looked up once per fuel, so the sort compares fixed values and the cells
    // below reuse the same lock.
    struct Entry {
        const InventoryItemDescription* description;
        bool locked;
        bool held;
    };
    std::vector<Entry> entries;
    for (const auto& [description, recipe] : _recipes) {
        // A recipe without a requirement is open from the start.
        const bool locked = recipe->Requirement && !recipe->Requirement->Check();
        entries.push_back({description, locked, _inventory->GetItemAmount(*description) > 0});
    }
    // Open fuels come before locked ones, then held before missing, then lower rarity first. An
    // open fuel that is missing thus still precedes a locked one that is held. Equal entries keep
    // the order of the recipe map.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.locked != b.locked) return !a.locked;
        if (a.held != b.held) return a.held;
        return a.description->Rarity < b.description->Rarity;
    });
    std::vector<const InventoryItemDescription*> ordered;
    for (const Entry& entry : entries) ordered.push_back(entry.description);

    _itemsUI = CreateChildOn<InventoryItemDescriptionsUI>(View().ItemsContainer, *_inventory, ordered, true);
    Listen(_itemsUI, &ItemsUIBase::ItemActivated, {this, &BoilerWindowUI::OnItemActivate});
    for (const Entry& entry : entries) {
        SharedInventoryItemUIBase& cell = *_itemsUI->GetItemSlots().At(entry.description);
        cell.Lock(entry.locked);
        // This sets the grey state from the lock alone. UpdateRecipeSlot only ever adds grey, for
        // fuel that is not held, so it has to come afterwards.
        cell.GrayOut(entry.locked);
        UpdateRecipeSlot(cell);
    }
    // Selecting comes last: OnItemActivate must already be listening, and it reads the lock and
    // grey states that the loop has just set.
    if (!ordered.empty()) _itemsUI->ActivateItem(*ordered.front());
}

void BoilerWindowUI::UpdateRecipeSlot(SharedInventoryItemUIBase& cell) {
    const int held = _inventory->GetItemAmount(cell.Description());
    // Also reached after burning: once the last unit is gone the cell turns grey, which
    // UpdateSliderBlock and Burnable take to mean that there is nothing to burn.
    if (held <= 0) {
        cell.ShowAmountBlock(false);
        cell.GrayOut(true);
    } else {
        cell.ShowAmountBlock(true);
        cell.OverrideAmountText(std::to_string(held));
    }
}

void BoilerWindowUI::OnItemActivate(SharedItemUIBase& cell) {
    // Activating the chosen cell again must not touch the amount, which UpdateSliderBlock would
    // put back to 1.
    if (_currentSelectedItemUI.Get() == &cell) return;
    // Stored before the calls below, since SelectedDescription and SelectedRecipe start from this
    // cell.
    _currentSelectedItemUI = &cell;
    ViewBag::Get<InventoryItemViewDescription>(SelectedDescription()).Name.ShowIn(*View().ResourceName);
    UpdateSliderBlock();
    UpdateBurningItemSlot();
    UpdateTime();
    UpdateBottomBlock();
}

RecipeDescription& BoilerWindowUI::SelectedRecipe() const {
    return *_recipes.At(&SelectedDescription());
}

const InventoryItemDescription& BoilerWindowUI::SelectedDescription() const {
    return CastTo<SharedInventoryItemUIBase>(Deref(_currentSelectedItemUI.Get())).Description();
}

int BoilerWindowUI::Capacity() const {
    return ShipGradeInfo::GetBoilerMaxTime(*GlobalState::Context());
}

int BoilerWindowUI::AddedTime() const {
    // In milliseconds: 3 units of a fuel with a TimeMs of 90000 add 270000, or four and a half
    // minutes. The count of 0 used for locked or missing fuel adds nothing.
    return SelectedRecipe().TimeMs * _currentItemsCount;
}

// ---- The amount
// ----------------------------------------------------------------------------------------------

void BoilerWindowUI::SetCurrentItemsCount(int count) {
    // The field is written before the event goes out, because the listener works out the added
    // time from the field, not from its argument.
    _currentItemsCount = count;
    _itemsCountChanged(count);
}

void BoilerWindowUI::OnItemsCountChanged(int count) {
    View().ItemsCount->SetText(std::to_string(count));
    UpdateTime();
    UpdateAddedTime();
    UpdateBottomBlock();
}

void BoilerWindowUI::UpdateSliderBlock() {
    const BoilerWindowUIView& view = View();
    SharedItemUIBase& cell = Deref(_currentSelectedItemUI.Get());
    view.LockedPanel->SetActive(cell.IsLocked());
    // A locked fuel shows its requirement in place of an amount. The slider is left alone here,
    // and UpdateBottomBlock hides the amount panel and the Add button.
    if (cell.IsLocked()) {
        SetCurrentItemsCount(0);
        view.LockDescription->SetComposed([requirement = SelectedRecipe().Requirement] {
            return RequirementParser::ParseRequirement(requirement.Get());
        });
        return;
    }
    if (cell.IsGrayedOut()) {
        SetCurrentItemsCount(0);
        view.ProgressBarPanel->SetActive(false);
        view.PlusTimePanel->SetActive(false);
        view.LimitTimePanel->SetActive(false);
        view.ItemsCount->SetColor(RedColor);
        // None is held, so there is no amount to choose, whatever the fuel chosen before allowed.
        view.MaxItemsAmount->SetText("0");
        view.MinusButton->SetInteractable(false);
        view.PlusButton->SetInteractable(false);
        view.ItemsCountSlider->SetInteractable(false);
        // The slider's handler only notes the position of a fuel that cannot burn, so the count
        // stays 0.
        view.ItemsCountSlider->SetValue(0);
        return;
    }
    // Undoes what the branch above switched off for a fuel chosen earlier.
    view.ProgressBarPanel->SetActive(true);
    view.ItemsCount->SetColor(Color::White());
    view.ItemsCountSlider->SetInteractable(true);

    const int held = _inventory->GetItemAmount(SelectedDescription());
    // Units that fill an empty boiler, rounded up: a capacity of 600000 and a TimeMs of 90000 give
    // 6.67, so 7. With 5 units held the slider ends at 5.
    const int fill =
        Numbers::CeilToInt(static_cast<float>(Capacity()) / static_cast<float>(SelectedRecipe().TimeMs));
    _maxSliderAmount = std::max(1, std::min(fill, held));
    SetCurrentItemsCount(1);
    view.MaxItemsAmount->SetText(std::to_string(_maxSliderAmount));
    // The slider's handler measures against the room left for this fuel, so that comes first.
    UpdateSliderAvailableAmount();
    view.ItemsCountSlider->SetValue(0);
    // Sets the starting point for OnSliderValueChange, so that a position left from another fuel
    // is not used to push the slider back.
    _previousSliderValue = view.ItemsCountSlider->Value();
    UpdateAddedTime();
    view.MinusButton->SetInteractable(false);
    view.PlusButton->SetInteractable(_currentItemsCount < _maxAvailableSliderAmount);
}

void BoilerWindowUI::UpdateBurningItemSlot() {
    // The member is emptied before the old slot is closed, so it does not refer to a slot that is
    // on its way out.
    if (_burningItemSlotUI) GetUIManager().CloseUiObject(std::exchange(_burningItemSlotUI, nullptr).Get());
    _burningItemSlotUI = CreateChild<SharedMatItemUI>(View().BurningItemContainer, *_inventory,
                                                      SelectedDescription(), nullptr);
    Listen(_burningItemSlotUI, &SharedInventoryItemUIBase::Clicked,
           {this, &BoilerWindowUI::OnBurningItemClick});
    _burningItemSlotUI->ShowAmountBlock(false);
}

void BoilerWindowUI::OnBurningItemClick(SharedInventoryItemUIBase& cell) {
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(cell.Description(), nullptr), false, false);
}

void BoilerWindowUI::UpdateTime() {
    const BoilerWindowUIView& view = View();
    const int time = _boiler->TimeMs();
    const int capacity = Capacity();
    // The last minute of fuel counts down in seconds, as on the chart.
    view.CurrentTime->SetComposed([time] { return TimeFormatsUtil::MOrS(time); });
    view.ProgressYellow->SetFillAmount(capacity > 0 ? static_cast<float>(time) / static_cast<float>(capacity)
                                                    : 0);
    // Compares the rounded texts, not the times. With a capacity of 600000, a time of 541000
    // already rounds up to the same 10 minutes and turns red.
    view.CurrentTime->SetColor(Minutes(time) == Minutes(capacity) ? RedColor : Color::White());
    // Less than one minute of room counts as full: of 600000, a time of 541000 is full and 540000
    // is not.
    _isBoilerFull = capacity - time < 60000;
}

bool BoilerWindowUI::CheckIfTimeExceed() const {
    // Both sides are rounded up to whole minutes before they are compared. With 200000 free, which
    // makes 4 minutes, an addition of 225000 also makes 4 and does not exceed, while 270000 makes
    // 5 and does.
    const float free = std::ceil(static_cast<float>(Capacity() - _boiler->TimeMs()) / 60000.f);
    const float added = std::ceil(static_cast<float>(AddedTime()) / 60000.f);
    return free < added;
}

void BoilerWindowUI::UpdateAddedTime() {
    const BoilerWindowUIView& view = View();
    SharedItemUIBase& cell = Deref(_currentSelectedItemUI.Get());
    // A full boiler or a fuel that cannot burn has no preview, so its bars and both time panels
    // are hidden.
    if (_isBoilerFull || cell.IsGrayedOut() || cell.IsLocked()) {
        view.ProgressGreen->SetFillAmount(0);
        view.ProgressRed->GetSceneObject().SetActive(false);
        view.LimitTimePanel->SetActive(false);
        view.PlusTimePanel->SetActive(false);
        return;
    }
    const int added = AddedTime();

    const float capacity = static_cast<float>(Capacity());
    // The green bar covers the present fuel plus the addition: 400000 and 180000 of 600000 fill it
    // to about 0.97. Anything beyond the capacity stops at 1.
    view.ProgressGreen->SetFillAmount(
        std::min(static_cast<float>(_boiler->TimeMs() + added) / capacity, 1.f));
    const bool exceeds = CheckIfTimeExceed();
    view.ProgressRed->GetSceneObject().SetActive(exceeds);
    view.LimitTimePanel->SetActive(exceeds);
    // Just one of the two panels is shown, and the text below goes to the label of that one.
    view.PlusTimePanel->SetActive(!exceeds);
    (exceeds ? view.LimitTime : view.PlusTime)->SetComposed([added] {
        return "+ " + TimeFormatsUtil::MOrS(added);
    });
}

void BoilerWindowUI::UpdateBottomBlock() {
    const BoilerWindowUIView& view = View();
    SharedItemUIBase& cell = Deref(_currentSelectedItemUI.Get());
    // A full boiler takes precedence over the amount, the limit notice and the Add button. A
    // locked fuel hides the Add button, whereas a missing one keeps it visible but disabled.
    view.AmountSelectedItemPanel->SetActive(!cell.IsLocked() && !_isBoilerFull);
    view.MaxBoilerResourcePanel->SetActive(_isBoilerFull);
    view.InfoLimitTimePanel->SetActive(CheckIfTimeExceed() && !_isBoilerFull);
    view.AddButton->GetSceneObject().SetActive(!cell.IsLocked() && !_isBoilerFull);
    view.AddButton->SetInteractable(!cell.IsGrayedOut());
}

void BoilerWindowUI::UpdateSliderAvailableAmount() {
    // The units that still fit, rounded up so that the last one may run over: 200000 free at 90000
    // each gives 3. Unlike _maxSliderAmount, this ignores the stock and changes with the fuel
    // left.
    _maxAvailableSliderAmount = Numbers::CeilToInt(static_cast<float>(Capacity() - _boiler->TimeMs()) /
                                                   static_cast<float>(SelectedRecipe().TimeMs));
}

bool BoilerWindowUI::Burnable() const {
    const SharedItemUIBase& cell = Deref(_currentSelectedItemUI.Get());
    return !cell.IsLocked() && !cell.IsGrayedOut();
}

void BoilerWindowUI::UpdateStepButtons() {
    // The plus button follows the room in the boiler; the limit of the slider is checked in
    // OnPlusButtonClick.
    View().PlusButton->SetInteractable(_currentItemsCount < _maxAvailableSliderAmount);
    View().MinusButton->SetInteractable(_currentItemsCount > 1);
}

float BoilerWindowUI::SliderValueOf(int count) const {
    // Spreads the counts from 1 to the maximum evenly over 0 to 1: with a maximum of 5, count 3
    // lies at 0.5. A maximum of 1 has no span to divide by and stays at 0.
    return _maxSliderAmount > 1 ? static_cast<float>(count - 1) / static_cast<float>(_maxSliderAmount - 1)
                                : 0.f;
}

int BoilerWindowUI::CountAt(float sliderValue) const {
    // The inverse of SliderValueOf: 0.5 with a maximum of 5 gives 0.5 * 4 + 1 = 3, and position 0
    // gives 1.
    return Numbers::RoundToEven(sliderValue * static_cast<float>(_maxSliderAmount - 1) + 1.f);
}

void BoilerWindowUI::OnPlusButtonClick() {
    if (_currentItemsCount >= _maxSliderAmount) return;
    // The count is set before the slider moves, so the slider's handler finds it unchanged and
    // does not announce it a second time. The minus button does the same.
    SetCurrentItemsCount(_currentItemsCount + 1);
    UpdateStepButtons();
    View().ItemsCountSlider->SetValue(SliderValueOf(_currentItemsCount));
}

void BoilerWindowUI::OnMinusButtonClick() {
    if (_currentItemsCount <= 1) return;
    SetCurrentItemsCount(_currentItemsCount - 1);
    UpdateStepButtons();
    View().ItemsCountSlider->SetValue(SliderValueOf(_currentItemsCount));
}

void BoilerWindowUI::OnSliderValueChange(float) {
    Slider& slider = *View().ItemsCountSlider;
    if (!Burnable()) {
        _previousSliderValue = slider.Value();
        return;
    }
    const int count = CountAt(slider.Value());
    // Pulls the slider back when it passes the room left. With a maximum of 5 and room for 3, a
    // drag from count 2 to 5 lands on 0.5, which is count 3; a drag that began at 3 returns to
    // where it was.
    if (count > _maxAvailableSliderAmount) {
        View().PlusButton->SetInteractable(false);
        // Moving the slider comes back here, and that sets the count.
        if (CountAt(_previousSliderValue) < _maxAvailableSliderAmount)
            slider.SetValue(SliderValueOf(_maxAvailableSliderAmount));
        else slider.SetValue(_previousSliderValue);
    } else if (count != _currentItemsCount) {
        SetCurrentItemsCount(count);
        UpdateStepButtons();
    }
    // Read afresh, because the nested call may have moved the slider.
    _previousSliderValue = slider.Value();
}

void BoilerWindowUI::OnMinusButtonDown(const PointerEvent&) {
    _minusButtonPressed = true;
}

void BoilerWindowUI::OnMinusButtonUp(const PointerEvent&) {
    _minusButtonPressed = false;
    _minusButtonPressedElapsed = 0;
}

void BoilerWindowUI::OnPlusButtonDown(const PointerEvent&) {
    _plusButtonPressed = true;
}

void BoilerWindowUI::OnPlusButtonUp(const PointerEvent&) {
    _plusButtonPressed = false;
    _plusButtonPressedElapsed = 0;
}

void BoilerWindowUI::Hold(Button& button, bool pressed, float& elapsed, float direction) {
    // A button disabled at its limit also ends the slide, even while it is still held down.
    if (!button.IsInteractable() || !pressed) return;
    elapsed += LTime::DeltaTime();
    // A short press stays a single click step; the slide begins only after the delay, which the
    // release handlers reset.
    if (elapsed <= SliderMoveDelay) return;
    Slider& slider = *View().ItemsCountSlider;
    // Moves at a rate that crosses the whole track in SliderMoveTime. Going through the slider
    // lets its handler apply the limits and set the count.
    slider.SetValue(std::clamp(slider.Value() + direction * LTime::DeltaTime() / SliderMoveTime, 0.f, 1.f));
}

void BoilerWindowUI::OnTick() {
    Hold(*View().MinusButton, _minusButtonPressed, _minusButtonPressedElapsed, -1);
    Hold(*View().PlusButton, _plusButtonPressed, _plusButtonPressedElapsed, 1);
}

// ---- Burning
// -------------------------------------------------------------------------------------------------

void BoilerWindowUI::OnBoilerTick() {
    const BoilerWindowUIView& view = View();
    // Once the journey is over only the effect is switched off; times and bars keep what the last
    // selection or burn has shown.
    if (_traveling->IsFinished()) {
        view.WorkBoilerEffect->SetActive(false);
        return;
    }
    UpdateTime();
    UpdateAddedTime();
    UpdateBottomBlock();
    // Room grows as fuel burns: at 90000 a unit, 270000 free fits 3 and 280000 fits 4, so the plus
    // button may open again while the window is up. Burnable is asked as well, since the room
    // alone says nothing about lock or stock.
    UpdateSliderAvailableAmount();
    view.PlusButton->SetInteractable(Burnable() && _currentItemsCount < _maxAvailableSliderAmount);
    view.WorkBoilerEffect->SetActive(_boiler->TimeMs() > 0);
}

void BoilerWindowUI::OnAddButtonClick() {
    Restart(*View().AddResourceEffect);
    // The refreshes below read the inventory and the boiler, so the command comes before them.
    BoilerConsumeCommand::Create(*_boiler, SelectedRecipe(), _currentItemsCount);
    // The cell is updated before the slider block, which picks its branch by the cell's grey
    // state; after the last unit it then takes the one for missing fuel.
    UpdateRecipeSlot(CastTo<SharedInventoryItemUIBase>(Deref(_currentSelectedItemUI.Get())));
    UpdateSliderBlock();
    UpdateTime();
    UpdateAddedTime();
    UpdateBottomBlock();
    // Listeners are told last, when the window already shows the state after the burn.
    AddButtonClicked(*this);
    GEvent::Call(std::string(BoilerButtonClicked));
}

} // namespace Saltwake::WorldShip
