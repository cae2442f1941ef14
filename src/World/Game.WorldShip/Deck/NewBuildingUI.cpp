/*
 * Shows the buildings as a sorted list of cells, with a detail pane for the selected one. Creating
 * the cells also selects the first, and every later tap moves the selection and then refreshes the
 * text, the price and the button block from that cell. The lock and installed flags are worked out
 * once, when a cell is created, and the detail pane reads them back from it. Back and Build share
 * one leaving flag, play the hide clip in a coroutine, and then close the panel and hand control
 * to the ship view or its new-building mode.
 */
#include "World/Game.WorldShip/Deck/NewBuildingUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/ItemRules.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Ship/ShipUpgradeRequirement.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/FutureWatcher.h"
#include "Runtime/Futures/IFuture.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Texts/RequirementParser.h"
#include "World/Game.World/UI/Shared/SharedIcons.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.World/Views/SimpleResourcesViewUtil.h"
#include "World/Game.WorldShip/Deck/ShipBuildingUtils.h"
#include "World/Game.WorldShip/Deck/ShipNewBuildingMode.h"
#include "World/Game.WorldShip/ShipView.h"

#include <algorithm>

namespace Saltwake::WorldShip {

namespace {

constexpr float AnimationPoll = 0.1f;

using ShipBuildingUtils::Affordable;
using ShipBuildingUtils::RequirementPasses;

const ShipBuildingViewDescription& ViewOf(const ShipBuilding& building) {
    return ViewBag::Get<ShipBuildingViewDescription>(building.Description());
}

// Smaller keys come first in the list. The requirement is tested before the price, so an unbuilt
// building whose requirement fails gets 4 even when its price could be paid.
int OrderKey(ShipBuilding& building) {
    if (building.Built()) return building.Installed() ? 5 : 1;
    const ShipBuildingGradeDescription& grade = building.CurrentGradeDescription();
    if (!RequirementPasses(grade)) return 4;
    return Affordable(grade) ? 2 : 3;
}

// Gives 0 when there is no requirement or it is of another type, which puts such buildings first
// within their group.
int RequiredShipLevel(ShipBuilding& building) {
    const auto* requirement =
        As<ShipUpgradeRequirement>(building.CurrentGradeDescription().Requirement.Get());
    return requirement ? requirement->Level() : 0;
}

ShipNewBuildingMode* NewMode(ShipView& view) {
    return As<ShipNewBuildingMode>(view.CurrentMode());
}

} // namespace

// ---- A building's cell
// -------------------------------------------------------------------------------------

void BuildingSlotUIView::Describe(Fields& fields) {
    fields.Required("Selected", Selected);
    fields.Required("Locked", Locked);
    fields.Required("LockIcon", LockIcon);
    fields.Required("Installed", Installed);
    fields.Required("ReadyToAdd", ReadyToAdd);
    fields.Required("Button", Button);
    fields.Required("Image", Image);
}

BuildingSlotUI::BuildingSlotUI(ShipBuilding& building) : _building(&building) {}

void BuildingSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    OnClick(View().Button.Get(), [this] { Clicked(*this); });
    const Ref<SpriteAtlas> atlas = AssetManager::GetAsset<SpriteAtlas>(UIAtlas);
    View().Image->SetSprite(SharedIcons::Find(*atlas, ViewOf(*_building).Icon));
}

void BuildingSlotUI::SetSelected(bool selected) {
    _selected = selected;
    View().Selected->SetActive(selected);
}

void BuildingSlotUI::SetInstalled(bool installed) {
    _installed = installed;
    View().Installed->SetActive(installed);
}

void BuildingSlotUI::SetReadyToAdd(bool ready) {
    _readyToAdd = ready;
    View().ReadyToAdd->SetActive(ready);
}

// The `Locked` mark covers both cases, but the icon and the `Locked()` flag follow `blocked`
// alone. A building that is only too dear, passed as (false, true), is marked without the icon,
// and the panel still shows its Build button, though disabled.
void BuildingSlotUI::SetLocked(bool blocked, bool highPrice) {
    _locked = blocked;
    View().Locked->SetActive(blocked || highPrice);
    View().LockIcon->SetActive(blocked);
}

// The handlers are let go before the base class drops the object.
void BuildingSlotUI::OnDrop() {
    Clicked.Clear();
    UIObject::OnDrop();
}

// ---- The panel
// ---------------------------------------------------------------------------------------------

void NewBuildingUIView::Describe(Fields& fields) {
    fields.Required("BuildingsContent", BuildingsContent);
    fields.Required("MaterialsPanel", MaterialsPanel);
    fields.Required("FreePanel", FreePanel);
    fields.Required("GoldPrice", GoldPrice);
    fields.Required("GoldAmount", GoldAmount);
    fields.Required("MaterialsContent", MaterialsContent);
    fields.Required("LockPanel", LockPanel);
    fields.Required("InstallPanel", InstallPanel);
    fields.Required("BackButton", BackButton);
    fields.Required("BuildButton", BuildButton);
    fields.Required("BuildingName", BuildingName);
    fields.Required("BuildingInfo", BuildingInfo);
    fields.Required("LockText", LockText);
    fields.Required("Animation", Animation);
}

NewBuildingUI::NewBuildingUI(Inventory& inventory, ShipView& shipView)
    : _inventory(&inventory), _shipView(&shipView) {}

std::vector<ShipBuilding*> NewBuildingUI::SortBuildings(std::vector<ShipBuilding*> buildings) {
    // Compares by key, then by ship level: (2, level 3), (2, level 1), (1, level 5) becomes (1,
    // level 5), (2, level 1), (2, level 3). The sort is stable, so full ties keep the order of the
    // incoming collection.
    std::stable_sort(buildings.begin(), buildings.end(), [](ShipBuilding* a, ShipBuilding* b) {
        const int ka = OrderKey(*a);
        const int kb = OrderKey(*b);
        if (ka != kb) return ka < kb;
        return RequiredShipLevel(*a) < RequiredShipLevel(*b);
    });
    return buildings;
}

void NewBuildingUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    NewBuildingUIView& view = View();
    // Empties both containers first, so that they hold just the cells and materials created here.
    view.BuildingsContent->GetSceneObject().DestroyChildren();
    view.MaterialsContent->GetSceneObject().DestroyChildren();
    OnClick(view.BackButton.Get(), {this, &NewBuildingUI::OnBackButtonClick});
    OnClick(view.BuildButton.Get(), {this, &NewBuildingUI::OnBuildButtonClick});
    // The cells must come first, because the three updates after this read the selection that it
    // makes.
    InitializeBuildingSlots();
    UpdateInfo();
    UpdateMaterials();
    UpdateButtonBlock();
    view.Animation->Play(AppearAnimation);
}

void NewBuildingUI::InitializeBuildingSlots() {
    std::vector<ShipBuilding*> all;
    for (ShipBuilding& building : GlobalState::Context()
                                      ->GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding)
                                      .GetSortedCollection())
        all.push_back(&building);
    for (ShipBuilding* building : SortBuildings(std::move(all))) {
        // Skipped before a cell exists, so such a building can neither be listed nor become the
        // default selection.
        if (ViewOf(*building).InDevelop) continue;
        const Ref<BuildingSlotUI> cell = GetUIManager().CreateUiObject(
            New<BuildingSlotUI>(*building), &View().BuildingsContent->GetSceneObject(), this);
        Listen(cell, &BuildingSlotUI::Clicked, {this, &NewBuildingUI::OnBuildingSlotClick});
        cell->SetInstalled(building->Installed());
        cell->SetReadyToAdd(building->Built() && !building->Installed());
        const ShipBuildingGradeDescription& grade = building->CurrentGradeDescription();
        // Requirement and price count only until the building is built; one in store or on the
        // deck is never marked as locked or too dear.
        cell->SetLocked(!building->Built() && !RequirementPasses(grade),
                        !building->Built() && !Affordable(grade));
        // The loop runs in sorted order, so the default selection is the top of the list, for
        // example a building in store if there is one.
        if (!_currentSelectedBuildingSlot) {
            _currentSelectedBuildingSlot = cell;
            cell->SetSelected(true);
        } else {
            cell->SetSelected(false);
        }
        _cells.push_back(cell);
    }
}

void NewBuildingUI::OnBuildingSlotClick(BuildingSlotUI& cell) {
    // The old cell is cleared before the new one is set, so tapping the selected cell again leaves
    // it selected.
    if (BuildingSlotUI* previous = _currentSelectedBuildingSlot.Get()) previous->SetSelected(false);
    _currentSelectedBuildingSlot = &cell;
    cell.SetSelected(true);
    UpdateInfo();
    UpdateMaterials();
    UpdateButtonBlock();
}

void NewBuildingUI::UpdateInfo() {
    BuildingSlotUI* cell = _currentSelectedBuildingSlot.Get();
    // There is no selection when the list came out empty, so the texts are blanked.
    if (!cell) {
        View().BuildingName->SetText("");
        View().BuildingInfo->SetText("");
        return;
    }
    const ShipBuildingViewDescription& description = ViewOf(cell->Building());
    description.Name.ShowIn(*View().BuildingName);
    description.Description.ShowIn(*View().BuildingInfo);
}

void NewBuildingUI::UpdateMaterials() {
    NewBuildingUIView& view = View();
    BuildingSlotUI* cell = _currentSelectedBuildingSlot.Get();
    // The widgets belong to the cell shown before, so they are closed and forgotten before any
    // early return below.
    for (const Ref<SharedMatItemUI>& widget : _buildMatsUI) GetUIManager().CloseUiObject(widget.Get(), true);
    _buildMatsUI.clear();
    // Switched off up front, so only the branch for a free building has to switch it on.
    view.FreePanel->SetActive(false);
    // A building already built has nothing left to pay, so neither the price nor the free panel is
    // shown.
    if (!cell || cell->Installed() || cell->Building().Built()) {
        view.MaterialsPanel->SetActive(false);
        return;
    }
    // A null price counts as no materials.
    const Ref<IPrice>& price = cell->Building().CurrentGradeDescription().Price;
    const std::vector<Ref<InventoryItemPrice>> prices =
        price ? PriceUtil::Filter<InventoryItemPrice>(*price) : std::vector<Ref<InventoryItemPrice>>{};
    // The gold is paid with the materials, and keeps the button off when it is short, so it is shown too.
    const int gold = SimpleResourcesViewUtil::GoldIn(price.Get());
    // Free means no materials and no gold. A price of 50 gold alone goes past this test and shows
    // the panel with the gold and no material widgets.
    if (prices.empty() && gold <= 0) {
        view.MaterialsPanel->SetActive(false);
        // Only a building that nothing else bars: a locked one says what it waits for instead.
        view.FreePanel->SetActive(!cell->Locked());
        return;
    }
    view.MaterialsPanel->SetActive(true);
    view.GoldPrice->SetActive(gold > 0);
    view.GoldAmount->SetText(SimpleResourcesViewUtil::GetGoldCost(gold));
    for (const Ref<InventoryItemPrice>& itemPrice : prices) {
        InventoryItemDescription& description = itemPrice->ItemDescription();
        const Ref<SharedMatItemUI> widget = GetUIManager().CreateUiObject(
            New<SharedMatItemUI>(*_inventory, description, _inventory->FindItemByDescription(description)),
            &view.MaterialsContent->GetSceneObject(), this);
        widget->OverrideAmountTextWithReqAmount(itemPrice->GetAmount());
        Listen(widget, &SharedInventoryItemUIBase::Clicked, {this, &NewBuildingUI::OnMatItemClick});
        _buildMatsUI.push_back(widget);
    }
}

void NewBuildingUI::UpdateButtonBlock() {
    NewBuildingUIView& view = View();
    BuildingSlotUI* cell = _currentSelectedBuildingSlot.Get();
    if (!cell) {
        view.LockPanel->SetActive(false);
        view.InstallPanel->SetActive(false);
        view.BuildButton->GetSceneObject().SetActive(false);
        return;
    }
    const ShipBuildingGradeDescription& grade = cell->Building().CurrentGradeDescription();
    // A locked cell shows what it waits for, an installed one the install panel, and any other the
    // Build button.
    view.LockPanel->SetActive(cell->Locked());
    if (cell->Locked())
        view.LockText->SetComposed([requirement = grade.Requirement] {
            // The lambda holds its own copy of the requirement handle, so it can run after this
            // method has returned.
            return RequirementParser::ParseRequirement(requirement.Get());
        });
    view.InstallPanel->SetActive(cell->Installed());
    view.BuildButton->GetSceneObject().SetActive(!cell->Installed() && !cell->Locked());
    // A building in store was built before, so it can be placed even when its price could not be
    // paid now.
    view.BuildButton->SetInteractable(Affordable(grade) || cell->Building().Built());
}

void NewBuildingUI::OnMatItemClick(SharedInventoryItemUIBase& widget) {
    ItemSelected(widget.Description());
}

void NewBuildingUI::OnBackButtonClick() {
    // `exchange` returns the old value, so the first press of Back or Build wins and later ones do
    // nothing. The flag is not reset, as the panel closes once the routine has run.
    if (std::exchange(_leaving, true)) return;
    const Ref<IFuture> routine = FutureUtil::Coroutine(BackRoutine());
    Binder().AddFuture(routine);
    routine->Run();
}

void NewBuildingUI::OnBuildButtonClick() {
    BuildingSlotUI* cell = _currentSelectedBuildingSlot.Get();
    // The cell is tested first, so a press with nothing selected leaves the flag unset and Back
    // still works.
    if (!cell || std::exchange(_leaving, true)) return;
    // The building chosen now is the one placed, whatever cell is tapped while the panel slides away.
    const Ref<IFuture> routine = FutureUtil::Coroutine(BuildRoutine(cell->Building().Key()));
    Binder().AddFuture(routine);
    routine->Run();
}

// Starts the hide clip and checks it every `AnimationPoll` until it stops. A clip lasting 0.25 is
// still playing at the checks at 0, 0.1 and 0.2, and is seen to have ended at about 0.3.
Routine NewBuildingUI::PlayHide() {
    ClipPlayer& animation = *View().Animation;
    animation.Play(HideAnimation);
    while (animation.IsPlaying()) co_yield FutureUtil::Wait(AnimationPoll)->Run();
}

Routine NewBuildingUI::BackRoutine() {
    co_yield FutureUtil::Coroutine(PlayHide())->Run();
    // Raised before the close, since `OnDrop` clears the handlers.
    Closed();
    GetUIManager().CloseUiObject(this, false);
    _shipView->SetMode(ShipViewMode::EditorMode, true, true);
}

// The key is taken by value because the coroutine goes on after the click handler has returned,
// when a reference could dangle.
Routine NewBuildingUI::BuildRoutine(std::string buildingKey) {
    co_yield FutureUtil::Coroutine(PlayHide())->Run();
    Built();
    GetUIManager().CloseUiObject(this, false);
    // The mode is looked up only after the slide; if the ship has left the new-building mode by
    // then, no placement starts.
    if (ShipNewBuildingMode* mode = NewMode(*_shipView)) mode->BuildStart(buildingKey);
}

void NewBuildingUI::OnDrop() {
    // The signals go first, so no listener is reached through them during the rest of the
    // teardown.
    Built.Clear();
    Closed.Clear();
    ItemSelected.Clear();
    _buildMatsUI.clear();
    _cells.clear();
    InteractableUIObject::OnDrop();
}

} // namespace Saltwake::WorldShip
