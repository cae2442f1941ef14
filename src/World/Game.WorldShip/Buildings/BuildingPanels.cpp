/*
 * Fills the two side panels of the ship's deck editor, one that describes a building and one that
 * upgrades it, along with the figure rows both use. Each panel clears its containers, zooms the
 * editor aside and then builds rows and cells from the building's current and next grade. Clicks
 * on recipes leave through a signal, and the owner decides what to show. Back plays the hiding
 * clip and closes the panel once it ends, whereas an upgrade closes it at once. The ship must
 * already be in its deck editor, or initialising a panel throws.
 */
#include "World/Game.WorldShip/Buildings/BuildingPanels.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/FutureExtension.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/RareMarkers.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/ViewDescriptions/JobViewDescription.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"
#include "World/Game.WorldShip/Deck/ShipBuildingUtils.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Saltwake::WorldShip {
namespace {

/// The category's place in the produced-items list; one without a category goes last.
int CategoryRank(ItemCategory category) {
    // The enum's own value is the rank, so None comes last only while the other categories have
    // values below 10.
    return category == ItemCategory::None ? 10 : static_cast<int>(category);
}

// Compares with a tolerance of a millionth of the larger magnitude: 0.25 and 0.2500001 count as
// equal, 0.25 and 0.26 do not.
bool ApproximatelyEqual(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tiny floor matters when both values are 0: the scaled tolerance is then 0, and the
    // strict comparison 0 < 0 would call them different.
    return std::abs(b - a) < std::max(0.000001f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

/// Shows the building's level in `text`, which follows the language; a panel is made anew for a new grade.
void ShowLevel(const ShipBuilding& building, Engine::Text& text) {
    // Grades count from 0 but are shown from 1, so grade 0 reads as level 1.
    const std::string number = std::to_string(building.CurrentGradeNumber() + 1);
    // The number is captured by value, so the function can outlive this call without touching the
    // building; only the caption is looked up again.
    text.SetComposed([number] { return Locale::GetString(BuildingPanels::BuildingLevelId) + number; });
}

/// The share of the screen's height that a side panel covers, by which the zoomed building moves aside.
float ZoomOffset(UIRect& panel) {
    const float height = CanvasHelper::GetCurrentCanvas().RectTransform().Size().y;
    // The panel's width is divided by the canvas height, so 540 wide on a canvas 1080 high gives
    // 0.5. A canvas without height gives 0 instead of a division by zero.
    return height > 0 ? panel.Size().x / height : 0;
}

// The cast yields null both when there is no current mode and when the mode is of another kind, so
// either case ends in the same error.
IShipEditorMode& EditorMode(ShipView& shipView) {
    auto* mode = dynamic_cast<IShipEditorMode*>(shipView.CurrentMode());
    if (!mode) throw InvalidOperationError("BuildingPanels/The ship is not in its deck editor");
    return *mode;
}

// The player is taken by value so that the coroutine holds its own reference across the waits. It
// polls, so the end of the clip is noticed up to one 0.1 interval late, and a clip that is not
// playing ends the wait at once.
Routine WaitForClip(Ref<ClipPlayer> animation) {
    while (animation->IsPlaying()) co_yield FutureUtil::Wait(0.1f)->Run();
}

} // namespace

// ---- Shared
// --------------------------------------------------------------------------------------------------

int BuildingPanels::CabinRarity(int grade) {
    IContext& context = *GlobalState::Context();
    const auto& offers = context.GetChild<ActiveJobs>(BlEntityId::ActiveJobs).Description().Jobs;
    // The grade is an index into the list of offers. The upgrade panel also asks for the grade
    // after the current one, and a grade outside the list yields rarity 0 instead of a bad access.
    if (grade < 0 || grade >= static_cast<int>(offers.size())) return 0;
    auto& jobs = context.GetChild<JobCollection>(BlEntityId::Jobs);
    int rarity = 0;
    // Only the keys count here, not the weights: jobs of rarity 1, 3 and 2 give 3 however seldom
    // the second is offered. A grade with no jobs keeps the starting 0.
    for (const WeightedKey& entry : offers[static_cast<size_t>(grade)])
        rarity =
            std::max(rarity, ViewBag::Get<JobViewDescription>(jobs.Item(entry.Key).Description()).Rarity);
    return rarity;
}

std::string BuildingPanels::SpeedupText(float craftTimeMult) {
    // Rounding absorbs what float cannot hold exactly: 0.1 becomes slightly more than 110 and
    // still reads "110%". A multiplier of 0 reads "100%".
    return std::to_string(Numbers::RoundToEven((craftTimeMult + 1) * 100.0)) + "%";
}

// ---- Rows
// ----------------------------------------------------------------------------------------------------

void ParameterValueUIView::Describe(Fields& fields) {
    fields.Required("NewAmountBlock", NewAmountBlock);
    fields.Required("PrevRarityContainer", PrevRarityContainer);
    fields.Required("RaritySeparator", RaritySeparator);
    fields.Required("NextRarityContainer", NextRarityContainer);
    fields.Required("ParameterName", ParameterName);
    fields.Required("ParameterValue", ParameterValue);
    // The one widget a prefab may leave out, which is why OnInitialize tests it before use.
    fields.Optional("ParameterNewValue", ParameterNewValue);
}

// Only stores the texts; they reach the widgets in OnInitialize, where the view is used for the
// first time.
ParameterValueUI::ParameterValueUI(LocalizedText name, std::string value, std::optional<std::string> newValue)
    : _name(std::move(name)), _value(std::move(value)), _newValue(std::move(newValue)) {}

void ParameterValueUI::OnInitialize() {
    UIObject::OnInitialize();
    _name.ShowIn(*View().ParameterName);
    View().ParameterValue->SetText(_value);
    // The new amount needs both a value and a widget to hold it; if either is missing, the whole
    // block is hidden.
    if (_newValue && View().ParameterNewValue) View().ParameterNewValue->SetText(*_newValue);
    else View().NewAmountBlock->SetActive(false);
}

// Markers are added without removing earlier ones, so call this once for a row.
void ParameterValueUI::SetRarity(int current, std::optional<int> next) {
    const ParameterValueUIView& view = View();
    // The switch between figures and rarity is made on the parent objects, so the containers' own
    // active flags are still free to be set below.
    view.NextRarityContainer->GetSceneObject().Parent()->SetActive(true);
    view.NewAmountBlock->Parent()->SetActive(false);
    // With current 2 and next 4 the row shows marker 2, the separator and marker 4. With next
    // missing or also 2, it shows a single marker 2 and hides the first container and the
    // separator.
    if (next && *next != current) {
        GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(current), view.PrevRarityContainer, this);
        // From here on current means the rarity for the second container, so the last line serves
        // both branches.
        current = *next;
    } else {
        view.PrevRarityContainer->GetSceneObject().SetActive(false);
        view.RaritySeparator->SetActive(false);
    }
    GetUIManager().CreateUiObject(RareMarkerUIFactory::Create(current), view.NextRarityContainer, this);
}

// ---- Information
// ---------------------------------------------------------------------------------------------

void InfoBuildingUIView::Describe(Fields& fields) {
    fields.Required("ParametersContent", ParametersContent);
    fields.Required("RecipesContent", RecipesContent);
    fields.Required("UpgradePanel", UpgradePanel);
    fields.Required("NewRecipes", NewRecipes);
    fields.Required("BackButton", BackButton);
    fields.Required("BuildingName", BuildingName);
    fields.Required("BuildingLevel", BuildingLevel);
    fields.Required("BuildingInfo", BuildingInfo);
    fields.Required("Animation", Animation);
}

InfoBuildingUI::InfoBuildingUI(ShipView& shipView, ShipBuilding& building, Inventory& inventory,
                               bool showAnimation)
    : _shipView(&shipView), _building(&building), _inventory(&inventory), _showAnimation(showAnimation) {}

void InfoBuildingUI::OnInitialize() {
    UIObject::OnInitialize();
    const InfoBuildingUIView& view = View();
    // The containers are emptied before anything is built, since doing it later would destroy the
    // new rows and cells too.
    view.ParametersContent->GetSceneObject().DestroyChildren();
    view.RecipesContent->GetSceneObject().DestroyChildren();
    OnClick(view.BackButton, {this, &InfoBuildingUI::OnBackButtonClick});

    _shipBuildingViewDesc = &ViewBag::Get<ShipBuildingViewDescription>(_building->Description());
    // Throws when the ship is not in its deck editor, before any row is built.
    EditorMode(*_shipView).EnableZoomInMode(ZoomOffset(*view.UpgradePanel));

    _shipBuildingViewDesc->Name.ShowIn(*view.BuildingName);
    ShowLevel(*_building, *view.BuildingLevel);
    _shipBuildingViewDesc->Description.ShowIn(*view.BuildingInfo);

    // Rows left from an earlier build are closed before their handles are dropped, so the list
    // matches what is on screen.
    for (const Ref<ParameterValueUI>& row : _buildingParameters) GetUIManager().CloseUiObject(row.Get());
    _buildingParameters.clear();
    // Creates the row, records it and hands it back, so that the caller can go on to SetRarity,
    // which needs the row's view.
    const auto add = [&](Ref<ParameterValueUI> row) {
        _buildingParameters.push_back(GetUIManager().CreateUiObject(row, view.ParametersContent, this));
        return row;
    };
    add(New<ParameterValueUI>(_shipBuildingViewDesc->SlotsText,
                              std::to_string(_building->AvailableProductionSlotCount()), std::nullopt));
    const bool cabin = _building->Key() == BuildingPanels::Cabin;
    if (cabin) {
        // The value is left empty because SetRarity puts markers in place of the figures, and
        // without a next rarity it draws just one.
        add(New<ParameterValueUI>(_shipBuildingViewDesc->RarityText, "", std::nullopt))
            ->SetRarity(BuildingPanels::CabinRarity(_building->CurrentGradeNumber()), std::nullopt);
    } else if (const float mult = _building->CurrentGradeDescription().CraftTimeMult; mult != 0) {
        // A multiplier of 0 gets no row, as it would only say "100%".
        add(New<ParameterValueUI>(_shipBuildingViewDesc->SpeedupText, BuildingPanels::SpeedupText(mult),
                                  std::nullopt));
    }

    if (cabin) {
        // The list is not created for the cabin, so Recipes() returns null there.
        view.NewRecipes->SetActive(false);
    } else {
        const std::vector<InventoryItemDescription*> made = ShipBuildingUtils::GetAllRecipeItems(*_building);
        std::vector<const InventoryItemDescription*> items(made.begin(), made.end());
        // Rarest first, then by category rank. An item of rarity 5 precedes those of rarity 3, and
        // among these one without a category comes after one of category 2. The stable sort leaves
        // full ties in the order in which the recipes were given.
        std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
            if (a->Rarity != b->Rarity) return a->Rarity > b->Rarity;
            return CategoryRank(a->Category) < CategoryRank(b->Category);
        });
        _recipesUI =
            CreateChildOn<InventoryItemDescriptionsUI>(view.RecipesContent, *_inventory, items, false);
        Listen(_recipesUI, &ItemsUIBase::ItemClicked, {this, &InfoBuildingUI::OnRecipeClick});
    }
    if (_showAnimation) view.Animation->Play(BuildingPanels::AppearAnimation);
}

void InfoBuildingUI::OnRecipeClick(SharedItemUIBase& cell) {
    // The list reports clicks with the general cell type, so the cell is cast to the inventory
    // kind that has a description.
    ItemSelected(CastTo<SharedInventoryItemUIBase>(cell).Description());
}

void InfoBuildingUI::OnDrop() {
    // Listeners are let go before the base class drops the panel, so the signal keeps no link to
    // them.
    ItemSelected.Clear();
    UIObject::OnDrop();
}

void InfoBuildingUI::OnBackButtonClick() {
    // The exchange sets the flag and returns its old value, so a second press during the slide
    // starts no second coroutine. The flag is not reset, because the panel closes at the end.
    if (std::exchange(_leaving, true)) return;
    FutureExtension::Bind(FutureUtil::Coroutine(Back()), this)->Run();
}

Routine InfoBuildingUI::Back() {
    // The clip has to start before the wait: WaitForClip returns at once for a player that is
    // idle, and the panel would vanish without sliding.
    View().Animation->Play(BuildingPanels::HideAnimation);
    co_yield FutureUtil::Coroutine(WaitForClip(View().Animation.Get()))->Run();
    GetUIManager().CloseUiObject(this);
}

// ---- Upgrade
// -------------------------------------------------------------------------------------------------

void UpgradeBuildingUIView::Describe(Fields& fields) {
    fields.Required("ParametersContent", ParametersContent);
    fields.Required("NewRecipesContent", NewRecipesContent);
    fields.Required("MaterialsContent", MaterialsContent);
    fields.Required("EmptyParameters", EmptyParameters);
    fields.Required("NewRecipesPanel", NewRecipesPanel);
    fields.Required("NewRecipesEmpty", NewRecipesEmpty);
    fields.Required("MaterialsPanel", MaterialsPanel);
    fields.Required("GoldPrice", GoldPrice);
    fields.Required("GoldAmount", GoldAmount);
    fields.Required("LockPanel", LockPanel);
    fields.Required("UpgradePanel", UpgradePanel);
    fields.Required("BackButton", BackButton);
    fields.Required("UpgradeButton", UpgradeButton);
    fields.Required("BuildingName", BuildingName);
    fields.Required("BuildingLevel", BuildingLevel);
    fields.Required("LockText", LockText);
    fields.Required("Animation", Animation);
}

UpgradeBuildingUI::UpgradeBuildingUI(ShipView& shipView, ShipBuilding& building, Inventory& inventory,
                                     bool showAnimation)
    : _shipView(&shipView), _building(&building), _inventory(&inventory), _showAnimation(showAnimation) {}

void UpgradeBuildingUI::OnInitialize() {
    UIObject::OnInitialize();
    const UpgradeBuildingUIView& view = View();
    for (UIRect* content :
         {view.ParametersContent.Get(), view.NewRecipesContent.Get(), view.MaterialsContent.Get()})
        content->GetSceneObject().DestroyChildren();
    OnClick(view.BackButton, {this, &UpgradeBuildingUI::OnBackButtonClick});
    OnClick(view.UpgradeButton, {this, &UpgradeBuildingUI::OnUpgradeButtonClick});

    _shipBuildingViewDesc = &ViewBag::Get<ShipBuildingViewDescription>(_building->Description());
    // The mode is kept because Back needs it again to switch the preview off.
    _mode = &EditorMode(*_shipView);
    _mode->EnableZoomInMode(ZoomOffset(*view.UpgradePanel));
    // Shows the building as it would be after the upgrade; Back reverses this.
    _mode->ShowNextGradeView(true);

    _shipBuildingViewDesc->Name.ShowIn(*view.BuildingName);
    ShowLevel(*_building, *view.BuildingLevel);

    // The build steps read the view description set above, so they have to follow it. Each of them
    // checks for a next grade itself, since asking for its data makes sense only when there is
    // one.
    BuildParameters();
    BuildNewRecipes();
    BuildMaterials();
    BuildButton();
    if (_showAnimation) view.Animation->Play(BuildingPanels::AppearAnimation);
}

void UpgradeBuildingUI::BuildParameters() {
    const UpgradeBuildingUIView& view = View();
    if (!_building->HasNextGrade()) {
        view.EmptyParameters->SetActive(true);
        return;
    }
    for (const Ref<ParameterValueUI>& row : _buildingParameters) GetUIManager().CloseUiObject(row.Get());
    _buildingParameters.clear();
    view.EmptyParameters->SetActive(false);
    const auto add = [&](Ref<ParameterValueUI> row) {
        _buildingParameters.push_back(GetUIManager().CreateUiObject(row, view.ParametersContent, this));
        return row;
    };
    const int grade = _building->CurrentGradeNumber();
    const int slots = _building->AvailableProductionSlotCount();
    const int nextSlots = ShipBuildingUtils::GetAvailableSlots(*_building, grade + 1);
    // A row appears only for a figure that changes: 2 slots now and 3 next give "2" and "3", while
    // 2 and 2 give no row.
    if (slots != nextSlots)
        add(New<ParameterValueUI>(_shipBuildingViewDesc->SlotsText, std::to_string(slots),
                                  std::to_string(nextSlots)));
    if (_building->Key() == BuildingPanels::Cabin) {
        // Unlike the slots, the rarity row is added even without a change; SetRarity then reduces
        // it to one marker.
        add(New<ParameterValueUI>(_shipBuildingViewDesc->RarityText, "", std::nullopt))
            ->SetRarity(BuildingPanels::CabinRarity(grade), BuildingPanels::CabinRarity(grade + 1));
    } else {
        const float current = _building->CurrentGradeDescription().CraftTimeMult;
        const float next = _building->GetNextGrade().CraftTimeMult;
        // The comparison is approximate so that float noise alone does not announce a gain.
        // Multipliers of 0.25 and 0.5 give "125%" and "150%".
        if (!ApproximatelyEqual(current, next))
            add(New<ParameterValueUI>(_shipBuildingViewDesc->SpeedupText,
                                      BuildingPanels::SpeedupText(current),
                                      BuildingPanels::SpeedupText(next)));
    }
}

void UpgradeBuildingUI::BuildNewRecipes() {
    const UpgradeBuildingUIView& view = View();
    // The panel is hidden both at the last grade and for the cabin, whose gain is shown as a
    // rarity instead.
    if (!_building->HasNextGrade() || _building->Key() == BuildingPanels::Cabin) {
        view.NewRecipesPanel->SetActive(false);
        return;
    }
    for (const Ref<SharedInventoryItemUIBase>& cell : _recipesUI) GetUIManager().CloseUiObject(cell.Get());
    _recipesUI.clear();
    // Asks for the next grade's recipes alone, so at grade 0 these are the ones of grade 1 and not
    // everything the building can make.
    const std::vector<InventoryItemDescription*> opened =
        ShipBuildingUtils::GetGradeRecipeItems(*_building, _building->CurrentGradeNumber() + 1);
    std::vector<const InventoryItemDescription*> items(opened.begin(), opened.end());
    // The most common come first here, the reverse of the information panel; equal rarities keep
    // their order.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto* a, const auto* b) { return a->Rarity < b->Rarity; });
    view.NewRecipesPanel->SetActive(true);
    // With nothing new the panel stays visible and shows its empty note.
    view.NewRecipesEmpty->SetActive(items.empty());
    for (const InventoryItemDescription* item : items) {
        Ref<SharedInventoryItemUIBase> cell = GetUIManager().CreateUiObject(
            SharedItemUIFactory::Create(*_inventory, *item, nullptr), view.NewRecipesContent, this);
        Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &UpgradeBuildingUI::OnRecipeClick});
        // The cell stands for something that can be made, not for a stock, so its amount is
        // hidden.
        cell->ShowAmountBlock(false);
        _recipesUI.push_back(cell);
    }
}

void UpgradeBuildingUI::BuildMaterials() {
    const UpgradeBuildingUIView& view = View();
    if (!_building->HasNextGrade()) {
        view.MaterialsPanel->SetActive(false);
        return;
    }
    for (const Ref<SharedInventoryItemUIBase>& cell : _upgradeMatsUI)
        GetUIManager().CloseUiObject(cell.Get());
    _upgradeMatsUI.clear();
    // A grade may have no price at all; the list of materials then stays empty.
    IPrice* price = _building->GetNextGrade().Price.Get();
    std::vector<Ref<InventoryItemPrice>> parts;
    if (price) parts = PriceUtil::Filter<InventoryItemPrice>(*price);
    // The gold is paid with the materials, and keeps the button off when it is short, so it is shown too.
    const int gold = SimpleResourcesViewUtil::GoldIn(price);
    // Either part is enough to show the panel, so a price of gold alone still appears, with no
    // material cells under it.
    view.MaterialsPanel->SetActive(!parts.empty() || gold > 0);
    view.GoldPrice->SetActive(gold > 0);
    view.GoldAmount->SetText(SimpleResourcesViewUtil::GetGoldCost(gold));
    for (const Ref<InventoryItemPrice>& part : parts) {
        InventoryItemDescription& description = part->ItemDescription();
        Ref<SharedInventoryItemUIBase> cell = GetUIManager().CreateUiObject(
            New<SharedMatItemUI>(*_inventory, description, _inventory->FindItemByDescription(description)),
            view.MaterialsContent, this);
        // The cell shows its amount against what the price asks for, not merely what is held.
        cell->OverrideAmountTextWithReqAmount(part->GetAmount());
        Listen(cell, &SharedInventoryItemUIBase::Clicked, {this, &UpgradeBuildingUI::OnMatItemClick});
        _upgradeMatsUI.push_back(cell);
    }
}

void UpgradeBuildingUI::BuildButton() {
    const UpgradeBuildingUIView& view = View();
    // Without a next grade the button and the lock are left as the prefab has them.
    if (!_building->HasNextGrade()) return;
    const ShipBuildingGradeDescription& next = _building->GetNextGrade();
    IRequirement* requirement = next.Requirement.Get();
    // There are three outcomes. An unmet requirement replaces the button with the lock and its
    // reason; a met or absent one shows the button, which is enabled if the price is absent or can
    // be paid and disabled otherwise.
    if (!requirement || requirement->Check()) {
        view.UpgradeButton->GetSceneObject().SetActive(true);
        view.LockPanel->SetActive(false);
        view.UpgradeButton->SetInteractable(!next.Price || next.Price->Check());
    } else {
        view.UpgradeButton->GetSceneObject().SetActive(false);
        view.LockPanel->SetActive(true);
        // The function captures the owning handle rather than the raw pointer above, so the
        // requirement still exists whenever the text is composed again.
        view.LockText->SetComposed(
            [kept = next.Requirement] { return RequirementParser::ParseRequirement(kept.Get()); });
    }
}

void UpgradeBuildingUI::OnRecipeClick(SharedInventoryItemUIBase& cell) {
    // A recipe is passed on to the panel's owner, while a material opens its own information
    // window below.
    ItemSelected(cell.Description());
}

void UpgradeBuildingUI::OnMatItemClick(SharedInventoryItemUIBase& cell) {
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(cell.Description(), nullptr), false, false);
}

void UpgradeBuildingUI::OnDrop() {
    // Clearing the signals here means that anything to be announced has to be raised before the
    // panel is closed, as Back and OnUpgradeButtonClick do.
    Upgraded.Clear();
    Closed.Clear();
    ItemSelected.Clear();
    UIObject::OnDrop();
}

void UpgradeBuildingUI::OnBackButtonClick() {
    // Setting the flag here also turns off the upgrade button's handler for as long as the panel
    // slides away.
    if (std::exchange(_leaving, true)) return;
    FutureExtension::Bind(FutureUtil::Coroutine(Back()), this)->Run();
}

Routine UpgradeBuildingUI::Back() {
    View().Animation->Play(BuildingPanels::HideAnimation);
    // The preview goes at the start of the slide, so the deck already shows the current grade
    // while the panel leaves.
    _mode->ShowNextGradeView(false);
    co_yield FutureUtil::Coroutine(WaitForClip(View().Animation.Get()))->Run();
    // Raised after the clip but before the close, while the listeners are still attached.
    Closed();
    GetUIManager().CloseUiObject(this);
}

void UpgradeBuildingUI::OnUpgradeButtonClick() {
    if (_leaving) return;
    // The building is upgraded before the signal, so listeners already see the new grade. This
    // path skips the hiding clip and does not raise Closed, so an owner that must react to both
    // endings has to listen to both signals.
    _building->Upgrade();
    Upgraded();
    GetUIManager().CloseUiObject(this);
}

} // namespace Saltwake::WorldShip
