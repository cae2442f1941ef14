/*
 * Runs the deck editor's window: clicks and the editor mode's selection come in, and changes go
 * out through that mode, the ship view and the side panels. A selection passes through
 * OnBuildingSelect to UpdateState, which sets the current building that removing, upgrading and
 * information start from. Opening a side panel hides WindowContent, and OnInternalUIObjectClose
 * brings it back. The window can be initialized only while the ship is in its deck editor mode,
 * because later steps use that mode without checking it.
 */
#include "World/Game.WorldShip/Buildings/ShipBuildingWindowUI.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Essentials/Price.h"
#include "Model/BLFrameworkV3/Essentials/Requirement.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Jobs/ActiveJobs.h"
#include "Model/Game.Models/Jobs/Job.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"
#include "Model/Game.Models/ShipBuildings/ShipBuildingDescription.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/ViewDescriptions/ShipBuildingViewDescription.h"
#include "World/Game.WorldShip/Buildings/BuildingPanels.h"
#include "World/Game.WorldShip/ShipLinks.h"
#include "World/Game.WorldShip/ShipModes.h"
#include "World/Game.WorldShip/ShipView.h"

#include <algorithm>

namespace Saltwake::WorldShip {
namespace {

// No price means nothing to pay, so null passes; the overload for requirements treats null the
// same way.
bool Passes(IPrice* price) {
    return !price || price->Check();
}

bool Passes(IRequirement* requirement) {
    return !requirement || requirement->Check();
}

// Reads the key of the last grade in sorted order as a number, so grade keys must be numeric and
// the highest must sort last. Keys 0, 1 and 2 give 2; a building without grades gives 0.
int LastGrade(const ShipBuilding& building) {
    const std::vector<Ref<ShipBuildingGradeDescription>> grades =
        building.Description().Grades->GetSortedCollection().ToVector();
    return grades.empty() ? 0 : Numbers::ParseInt(grades.back()->Key());
}

} // namespace

void ShipBuildingWindowUIView::Describe(Fields& fields) {
    fields.Required("HaveBuildingsNotification", HaveBuildingsNotification);
    fields.Required("DeleteBuildingsNotification", DeleteBuildingsNotification);
    fields.Required("WindowContent", WindowContent);
    fields.Required("BuildingTextPanel", BuildingTextPanel);
    fields.Required("MaxPanel", MaxPanel);
    fields.Required("BuildButtonNotification", BuildButtonNotification);
    fields.Required("UpgradeButtonNotification", UpgradeButtonNotification);
    fields.Required("ApproveOverlay", ApproveOverlay);
    fields.Required("CloseButton", CloseButton);
    fields.Required("BuildButton", BuildButton);
    fields.Required("DeleteButton", DeleteButton);
    fields.Required("DeleteApproveButton", DeleteApproveButton);
    fields.Required("DeleteCancelButton", DeleteCancelButton);
    fields.Required("UpgradeButton", UpgradeButton);
    fields.Required("InfoButton", InfoButton);
    fields.Required("BuildingName", BuildingName);
    fields.Required("LevelText", LevelText);
    fields.Required("ProductionApproveHeader", ProductionApproveHeader);
    fields.Required("ProductionApproveText", ProductionApproveText);
    fields.Required("CabinApproveHeader", CabinApproveHeader);
    fields.Required("CabinApproveText", CabinApproveText);
    // Only the sound may be missing, so DeleteCurrentBuilding tests it before playing; the other
    // fields are used without a test.
    fields.Optional("DestroySound", DestroySound);
}

ShipBuildingWindowUI::ShipBuildingWindowUI(ShipView& shipView) : _shipView(&shipView) {}

// ---- Opening and closing
// -------------------------------------------------------------------------------------

void ShipBuildingWindowUI::OnInitialize() {
    CanvasInteractableUIObject::OnInitialize();
    IContext& context = *GlobalState::Context();
    _inventory = &context.GetChild<Inventory>(BlEntityId::Inventory);
    _buildings = &context.GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
    const ShipBuildingCategories& categories = _buildings->Categories();
    // All three categories end in UpdateBuildButtonState(false), which refreshes the build marker
    // and leaves the stored-building marker alone.
    Observe(*_buildings, categories.Installed, &ShipBuildingWindowUI::OnBuildingsChange);
    Observe(*_buildings, categories.Uninstalled, &ShipBuildingWindowUI::OnBuildingsChange);
    Observe(*_buildings, categories.BuildingAdded, &ShipBuildingWindowUI::OnBuildingsChange);

    const ShipBuildingWindowUIView& view = View();
    OnClick(view.CloseButton, {this, &ShipBuildingWindowUI::OnCloseButtonClick});
    OnClick(view.BuildButton, {this, &ShipBuildingWindowUI::OnBuildButtonClick});
    OnClick(view.DeleteButton, {this, &ShipBuildingWindowUI::OnDeleteButtonClick});
    OnClick(view.DeleteApproveButton, {this, &ShipBuildingWindowUI::OnDeleteApproveButtonClick});
    OnClick(view.DeleteCancelButton, {this, &ShipBuildingWindowUI::OnDeleteCancelButtonClick});
    OnClick(view.UpgradeButton, {this, &ShipBuildingWindowUI::OnUpgradeButtonClick});
    OnClick(view.InfoButton, {this, &ShipBuildingWindowUI::OnInfoButtonClick});

    // Nothing is selected yet, so the controls that act on a building stay hidden until
    // UpdateState shows them.
    for (Button* button : {view.DeleteButton.Get(), view.UpgradeButton.Get(), view.InfoButton.Get()})
        button->GetSceneObject().SetActive(false);
    view.BuildingTextPanel->SetActive(false);

    // The object reference keeps the mode alive for as long as the raw interface pointer taken
    // from it is in use. The cast gives null when the current mode is not a deck editor.
    _editorModeObject = _shipView->CurrentMode();
    _editorMode = dynamic_cast<IShipEditorMode*>(_editorModeObject.Get());
    if (!_editorMode)
        throw InvalidOperationError("ShipBuildingWindowUI::OnInitialize/The ship is not in its deck editor");
    _editorMode->BuildingSelected.Add({this, &ShipBuildingWindowUI::OnBuildingSelect});

    UpdateBuildButtonState(true);
    // The loop starts only once the mode is known, because OnUpdate dereferences _editorMode on
    // each call.
    LoopOn(Loops::Update, {this, &ShipBuildingWindowUI::OnUpdate});
    Play();
}

void ShipBuildingWindowUI::OnDrop() {
    BuildButtonClicked.Clear();
    NewBuildingBuildButtonClicked.Clear();
    ApproveButtonClicked.Clear();
    // The pointer is null if initialization did not get as far as an editor mode. The handler has
    // to come off because the mode can outlive this window.
    if (_editorMode) _editorMode->BuildingSelected.Remove({this, &ShipBuildingWindowUI::OnBuildingSelect});
    CanvasInteractableUIObject::OnDrop();
}

void ShipBuildingWindowUI::OnCloseButtonClick() {
    UIManager::Instance().CloseWindow(this, true, false);
}

// ---- State
// ---------------------------------------------------------------------------------------------------

void ShipBuildingWindowUI::UpdateBuildButtonState(bool firstTime) {
    const ShipBuildingWindowUIView& view = View();
    bool affordable = false;
    for (ShipBuilding& building : _buildings->GetSortedCollection()) {
        // A stored building is one that is built but not installed. Its marker is raised only on
        // opening and is never lowered here.
        if (firstTime && building.Built() && !building.Installed())
            view.HaveBuildingsNotification->SetActive(true);
        if (!building.Built()) {
            // One unbuilt building that passes both price and requirement is enough: if only the
            // second of three passes, the marker is on. Once one has passed, the short circuit
            // skips the checks for the rest.
            const ShipBuildingGradeDescription& grade = building.CurrentGradeDescription();
            affordable = affordable || (Passes(grade.Price.Get()) && Passes(grade.Requirement.Get()));
        }
    }
    view.BuildButtonNotification->SetActive(affordable);
}

void ShipBuildingWindowUI::OnUpdate() {
    // While the mode reports an intersection, upgrading, information and building are disabled.
    // The delete and close buttons are not touched.
    const bool free = !_editorMode->HasIntersection();
    const ShipBuildingWindowUIView& view = View();
    view.UpgradeButton->SetInteractable(free);
    view.InfoButton->SetInteractable(free);
    view.BuildButton->SetInteractable(free);
}

// A null view means that the selection was cleared, and it resets the window to its state without
// a building.
void ShipBuildingWindowUI::OnBuildingSelect(IShipBuildingView* view) {
    UpdateState(view ? &view->GetShipBuilding() : nullptr);
}

void ShipBuildingWindowUI::UpdateState(ShipBuilding* building) {
    const ShipBuildingWindowUIView& view = View();
    int grade = 0;
    int last = 0;
    if (building) {
        ViewBag::Get<ShipBuildingViewDescription>(building->Description()).Name.ShowIn(*view.BuildingName);
        grade = building->CurrentGradeNumber();
        // Grades count from 0 but are shown from 1, so grade 0 appears as 1 followed by the
        // localized level text. The number is captured by value, so the composer does not depend
        // on this call's locals.
        view.LevelText->SetComposed(
            [grade] { return std::to_string(grade + 1) + Locale::GetString(BuildingLevelId); });
        last = LastGrade(*building);
        view.MaxPanel->SetActive(grade == last);
    }
    // With grades 0 to 2, a building at 0 or 1 gets the upgrade button, and one at 2 gets the info
    // button and the max panel. Without a building both buttons are hidden.
    const bool upgradable = building && grade < last;
    view.DeleteButton->GetSceneObject().SetActive(building);
    view.BuildingTextPanel->SetActive(building);
    view.UpgradeButton->GetSceneObject().SetActive(upgradable);
    view.InfoButton->GetSceneObject().SetActive(building && grade == last);
    _currentSelectedBuilding = building;
    // GetNextGrade is called only when a later grade exists. The marker answers for the price
    // alone and keeps its former state while the upgrade button is hidden.
    if (upgradable) view.UpgradeButtonNotification->SetActive(Passes(building->GetNextGrade().Price.Get()));
}

// ---- Removing
// ------------------------------------------------------------------------------------------------

void ShipBuildingWindowUI::OnDeleteButtonClick() {
    ShipBuilding* building = _currentSelectedBuilding.Get();
    if (!building) return;
    // The cabin is judged by the active jobs instead of production slots: one job that is running
    // or completed is enough to ask for approval first. Empty links in the list are skipped.
    if (building->Key() == Cabin) {
        const auto& jobs = GlobalState::Context()->GetChild<ActiveJobs>(BlEntityId::ActiveJobs).Jobs();
        const bool pending = std::any_of(jobs.begin(), jobs.end(), [](const Link<Job>& job) {
            return job && (job->IsJobRunning() || job->IsCompleted());
        });
        if (pending) ShowApprove(true);
        else DeleteCurrentBuilding();
        return;
    }
    // Any other building asks for approval if at least one slot is in production; one without
    // slots is removed at once.
    bool producing = false;
    for (ProductionSlot& slot : building->Slots().GetSortedCollection())
        producing = producing || slot.InProduction();
    if (producing) ShowApprove(false);
    else DeleteCurrentBuilding();
}

// One overlay serves both questions, so both pairs of texts are set each time. Otherwise the pair
// from an earlier question would stay visible.
void ShipBuildingWindowUI::ShowApprove(bool cabin) {
    const ShipBuildingWindowUIView& view = View();
    view.ApproveOverlay->SetActive(true);
    view.ProductionApproveHeader->GetSceneObject().SetActive(!cabin);
    view.ProductionApproveText->GetSceneObject().SetActive(!cabin);
    view.CabinApproveHeader->GetSceneObject().SetActive(cabin);
    view.CabinApproveText->GetSceneObject().SetActive(cabin);
}

void ShipBuildingWindowUI::OnDeleteApproveButtonClick() {
    View().ApproveOverlay->SetActive(false);
    DeleteCurrentBuilding();
}

void ShipBuildingWindowUI::OnDeleteCancelButtonClick() {
    View().ApproveOverlay->SetActive(false);
}

void ShipBuildingWindowUI::DeleteCurrentBuilding() {
    // No building is passed, so the mode decides which one goes; the window's own selection only
    // settles whether to ask first.
    _editorMode->UninstallBuilding();
    SceneObject& effect = *View().DeleteBuildingsNotification;
    // Switching the effect off first makes the next call a real activation, even if the effect of
    // an earlier removal is still on.
    effect.SetActive(false);
    effect.SetActive(true);
    if (View().DestroySound) AudioSourcePool::Instance().Play(View().DestroySound, 1, 0);
}

// ---- Building
// ------------------------------------------------------------------------------------------------

void ShipBuildingWindowUI::OnBuildButtonClick() {
    ShipLinks& links = ShipLinks::Instance();
    // Without a registered factory the click does nothing. The test comes before the content is
    // hidden, so the window is not left empty.
    if (!links.NewBuildingPanel) return;
    View().WindowContent->SetActive(false);
    const Ref<UIObjectBase> panel = links.NewBuildingPanel(*_inventory, *_shipView);
    GetUIManager().CreateUiObject(panel, &RectTransform(), this);
    auto& events = CastTo<INewBuildingUI>(*panel);
    // The panel's signals go with it, and it closes with this window.
    events.Closed.Add({this, &ShipBuildingWindowUI::OnInternalUIObjectClose});
    events.Built.Add({this, &ShipBuildingWindowUI::OnBuildClick});
    events.ItemSelected.Add({this, &ShipBuildingWindowUI::OnItemSelect});
    // From here on the current mode may differ from _editorMode, which is why
    // OnInternalUIObjectClose compares the two.
    _shipView->SetMode(ShipViewMode::NewMode, true, true);
    BuildButtonClicked(*this);
}

void ShipBuildingWindowUI::OnBuildClick() {
    ShipLinks& links = ShipLinks::Instance();
    if (!links.ApplyBuildingOverlay) return;
    const Ref<UIObjectBase> overlay = links.ApplyBuildingOverlay(*_shipView);
    GetUIManager().CreateUiObject(overlay, &RectTransform(), this);
    // The overlay restores the window through its drop, so this works however the overlay comes to
    // an end.
    Listen(overlay, &UIObjectBase::Dropped, [this](IDroppableObject&) { OnInternalUIObjectClose(); });
    CastTo<IApplyBuildingOverlayUI>(*overlay).ApproveButtonClicked.Add([this] {
        // The callback holds a bare pointer to the window, so the signal is passed on only while
        // the window is alive.
        if (Alive()) ApproveButtonClicked(*this);
    });
    NewBuildingBuildButtonClicked(*this);
}

// ---- Upgrading and information
// -------------------------------------------------------------------------------

void ShipBuildingWindowUI::OnUpgradeButtonClick() {
    CreateUpgradePanel(true);
}

void ShipBuildingWindowUI::OnInfoButtonClick() {
    CreateInfoPanel(true);
}

// The panel is bound to the building selected at this moment. The animation is shown for a click
// and left out when OnBuildingUpgrade opens the next panel straight after an upgrade.
void ShipBuildingWindowUI::CreateUpgradePanel(bool showAnimation) {
    if (!_currentSelectedBuilding) return;
    View().WindowContent->SetActive(false);
    const Ref<UpgradeBuildingUI> panel = GetUIManager().CreateUiObject(
        New<UpgradeBuildingUI>(*_shipView, *_currentSelectedBuilding, *_inventory, showAnimation),
        &RectTransform(), this);
    Listen(panel, &UpgradeBuildingUI::Closed, {this, &ShipBuildingWindowUI::OnInternalUIObjectClose});
    Listen(panel, &UpgradeBuildingUI::Upgraded, {this, &ShipBuildingWindowUI::OnBuildingUpgrade});
    Listen(panel, &UpgradeBuildingUI::ItemSelected, {this, &ShipBuildingWindowUI::OnItemSelect});
}

void ShipBuildingWindowUI::CreateInfoPanel(bool showAnimation) {
    if (!_currentSelectedBuilding) return;
    View().WindowContent->SetActive(false);
    const Ref<InfoBuildingUI> panel = GetUIManager().CreateUiObject(
        New<InfoBuildingUI>(*_shipView, *_currentSelectedBuilding, *_inventory, showAnimation),
        &RectTransform(), this);
    // This panel restores the window when it is dropped, whereas the upgrade panel does so through
    // its Closed signal.
    Listen(panel, &UIObjectBase::Dropped, [this](IDroppableObject&) { OnInternalUIObjectClose(); });
    Listen(panel, &InfoBuildingUI::ItemSelected, {this, &ShipBuildingWindowUI::OnItemSelect});
}

void ShipBuildingWindowUI::OnBuildingUpgrade() {
    // The building is remembered apart from the member, because the selection can change while
    // UpgradeBuilding runs.
    ShipBuilding& building = *_currentSelectedBuilding;
    _editorMode->UpgradeBuilding(building);
    // The upgrade reselects the building, which sets it again.
    _currentSelectedBuilding = &building;
    // With grades 0 to 2, going from 0 to 1 leads to another upgrade panel, and going from 1 to 2
    // leads to the info panel, as nothing is left to upgrade.
    if (building.HasNextGrade()) CreateUpgradePanel(false);
    else CreateInfoPanel(false);
}

void ShipBuildingWindowUI::OnItemSelect(const InventoryItemDescription& description) {
    // The item overlay opens as a window of its own, so the side panel below it and the hidden
    // content stay as they are.
    UIManager::Instance().CreateWindow(New<ItemInfoOverlayUI>(description, nullptr), false, false);
}

void ShipBuildingWindowUI::OnInternalUIObjectClose() {
    // A panel's drop can be reported when the window itself is no longer alive, and then its view
    // must not be touched.
    if (!Alive()) return;
    // The zoom is switched off only if the ship is still in the mode this window started with;
    // after a switch to another mode it is left alone.
    if (dynamic_cast<IShipEditorMode*>(_shipView->CurrentMode()) == _editorMode)
        _editorMode->DisableZoomInMode();
    const ShipBuildingWindowUIView& view = View();
    view.WindowContent->SetActive(true);
    // Closing any panel puts both markers out. The next removal lights its own again, but the
    // stored-building marker stays off for the rest of this window's life.
    view.HaveBuildingsNotification->SetActive(false);
    view.DeleteBuildingsNotification->SetActive(false);
}

} // namespace Saltwake::WorldShip
