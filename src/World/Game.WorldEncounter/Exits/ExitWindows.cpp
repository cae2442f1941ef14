/*
 * Runs the three ways out of an encounter: giving up, winning and losing. Each window clears its
 * row on opening, fills it with rewards, shifts it if it is wider than its parent, and hides the
 * main screen and the common UI until OnDrop shows them again. The run-away and victory windows
 * also stop the characters, and a flag in each decides whether OnDrop or the exit path starts them
 * again. Exits that move the party go through LeaveForPreviousMapPoint; an approved run-away gets
 * there a second later through a timer, with a static flag blocking the HUD button meanwhile.
 */
#include "World/Game.WorldEncounter/Exits/ExitWindows.h"

#include "Base/Log.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Sections/WayBack.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/EntitiesTickService.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/Layout/FlexibleGridLayoutGroup.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/UI/Shared/RewardItemsUI.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldEncounter/EncounterView.h"

namespace Saltwake::WorldEncounter {
namespace {

// Set when a run-away leaves somebody alive, cleared as Exit begins. It is kept outside the window
// because the window is closed before the timer fires, and RunAwayButtonUI has to see it too.
ApplicationStatic<bool> runAwayApproved;

CurrentHeroParty& Party() {
    return GlobalState::GetPlayer().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty);
}

void StopCharacters() {
    Locator::Resolve<EntitiesTickService>()->StopCharactersTemporarily();
}

void StartCharacters() {
    Locator::Resolve<EntitiesTickService>()->StartCharacters();
}

void DisableHeroHits() {
    const Ref<WorldLevelData> level = WorldLevelData::ResolveReady();
    if (!level) return;
    if (CharacterView* hero = level->Hero(); hero && hero->View())
        hero->View()->DisableAllHitCollidersGroup();
}

// Has to run before FillLoot, which puts the reward UI into this same container; the other way
// round it would destroy the new row.
void ClearItems(LootWindowView& view) {
    view.ItemsContainer->GetSceneObject().DestroyChildren();
}

} // namespace

void FillLootRow(UIObjectBase& owner, LootWindowView& view, std::vector<Ref<IReward>> rewards) {
    // Taken before the rewards are moved into RewardItemsUI, since the vector can't be relied on
    // after that.
    const bool any = !rewards.empty();
    SceneObject& container = view.ItemsContainer->GetSceneObject();
    UIManager::Instance().CreateUiObjectOn(New<RewardItemsUI>(std::move(rewards), &container,
                                                              /*combine=*/true,
                                                              /*sortItems=*/true, /*isActivatable=*/false,
                                                              /*reverseSorting=*/false),
                                           &container, &owner);
    if (view.ItemsText) view.ItemsText->SetActive(any);
    // Without loot its row takes no room, and a window that follows its body closes up.
    if (UIRect* row = view.ItemsContainer->Parent()) row->GetSceneObject().SetActive(any);
}

// Half of what the row's width exceeds its parent's by; negative when the row is narrower. With
// cells 100 wide, spacing 10, six children and a parent of 500 it is (600 + 50 - 500) / 2 = 75,
// and padding of 10 on both sides makes it 85. It counts the container's children, not the
// rewards, so the row must be filled first. Without a grid or a parent there is no shift.
float CentringOffset(const LootWindowView& view, bool withPadding) {
    UIRect& container = *view.ItemsContainer;
    const auto* grid = container.GetSceneObject().GetComponent<FlexibleGridLayoutGroup>();
    UIRect* parent = container.Parent();
    if (!grid || !parent) return 0;
    // The window has just been made: its rows take their widths now, not at the frame's layout.
    parent->RefreshLayout();
    const auto n = static_cast<float>(container.GetSceneObject().ChildCount());
    float width = grid->CellSize().x * n + grid->Spacing().x * (n - 1) - parent->Size().x;
    if (withPadding) width += grid->Padding().Left + grid->Padding().Right;
    return width * 0.5f;
}

void CentreLootRow(LootWindowView& view, float offset) {
    // A row that fits stays where it is. The shift adds to the current position, so a second call
    // would move the row again.
    if (offset <= 0) return;
    UIRect& container = *view.ItemsContainer;
    container.SetAnchoredPosition(container.AnchoredPosition() + Vector2{offset, 0});
}

void RunAwayButtonUIView::Describe(Fields& fields) {
    fields.Required("Button", Button);
}

void LootWindowView::Describe(Fields& fields) {
    fields.Required("ItemsContainer", ItemsContainer);
    fields.Required("ItemsText", ItemsText);
}

void RunAwayWindowUIView::Describe(Fields& fields) {
    LootWindowView::Describe(fields);
    fields.Required("ApproveButton", ApproveButton);
    fields.Required("CancelButton", CancelButton);
}

void VictoryWindowUIView::Describe(Fields& fields) {
    LootWindowView::Describe(fields);
    fields.Required("ExitButton", ExitButton);
}

void DefeatWindowUIView::Describe(Fields& fields) {
    LootWindowView::Describe(fields);
    fields.Required("ExitButton", ExitButton);
}

void LeaveForPreviousMapPoint(bool startCharacters) {
    MapPoint& target = WayBack::Target();
    const SectionName section = SectionsUtils::MapPointType2SectionName(target.Description().Type);
    // The target is resolved before the switch and held by a Ref, so the callback enters the same
    // map point whose type chose the section. The characters start only after Enter.
    TransitionManager::Switch(section, {}, [target = Ref<MapPoint>(&target), startCharacters] {
        WayBack::Enter(*target);
        if (startCharacters) StartCharacters();
    });
}

void RunAwayButtonUI::OnInitialize() {
    InteractableUIObject::OnInitialize();
    OnClick(View().Button.Get(), {this, &RunAwayButtonUI::OnButtonClick});
    // The tutorial keeps the way out from a new captain; later changes reach the button as they come.
    View().Button->GetSceneObject().SetActive(
        !SaveDataService::CheckKey("Global", "Tutorial", "RunAwayButtonHide"));
}

void RunAwayButtonUI::OnButtonClick() {
    // Once a run-away is approved the HUD comes back for the last second: a second one would switch twice.
    if (RunAwayWindowUI::Approved()) return;
    UIManager::Instance().CreateWindow(New<RunAwayWindowUI>(), /*hidePrevWindow=*/true);
}

void RunAwayButtonUI::ShowButton(bool show) {
    GetSceneObject().SetActive(show);
}

bool RunAwayWindowUI::Approved() {
    return *runAwayApproved;
}

void RunAwayWindowUI::OnInitialize() {
    LootWindowUI::OnInitialize();
    ClearItems(View());
    UIActivityController::ActivateCommonUI(false);
    OnClick(View().ApproveButton.Get(), {this, &RunAwayWindowUI::OnApproveButtonClick});
    OnClick(View().CancelButton.Get(), {this, &RunAwayWindowUI::OnCancelButtonClick});
    UIManager::Instance().HideMainScreen();
    UpdateItems();
    CentreLootRow(View(), CentringOffset(View(), /*withPadding=*/false));
    StopCharacters();
}

void RunAwayWindowUI::UpdateItems() {
    FillLoot(EncounterView::PickedRewards());
}

void RunAwayWindowUI::OnCancelButtonClick() {
    StartCharacters();
    UIManager::Instance().CloseWindow(this, /*showPreviousWindow=*/true);
}

void RunAwayWindowUI::OnApproveButtonClick() {
    // The window takes taps while it fades: a second approval would run away and switch twice.
    if (_fromApproveButtonClick) return;
    DisableHeroHits();
    // Set before CloseWindow because OnDrop reads it: while it is false a drop starts the
    // characters, and here they have to stay stopped until Exit or the branch below.
    _fromApproveButtonClick = true;
    UIManager::Instance().CloseWindow(this, /*showPreviousWindow=*/true);
    GlobalState::GetPlayer().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).RunAway();
    // With nobody alive after RunAway there is no timer and no switch, and since OnDrop now leaves
    // the characters alone, they are started here.
    if (!Party().CheckIsAnybodyAlive()) {
        StartCharacters();
        return;
    }
    *runAwayApproved = true;
    // Exit is static and the lambda captures nothing, so the timer doesn't depend on this window,
    // which has already been told to close.
    TimerUtil::Create(Loops::Timer, 1, [](ITimer&) { Exit(); }, /*once=*/true, /*callInCurrentFrame=*/false);
}

void RunAwayWindowUI::Exit() {
    *runAwayApproved = false;
    // The party can change during the timer's wait, so it is checked again: with nobody alive the
    // switch is dropped and the characters go on in this level.
    if (!Party().CheckIsAnybodyAlive()) {
        StartCharacters();
        return;
    }
    LeaveForPreviousMapPoint(/*startCharacters=*/true);
}

void RunAwayWindowUI::OnDrop() {
    if (!_fromApproveButtonClick) StartCharacters();
    UIActivityController::ActivateCommonUI(true);
    UIManager::Instance().ShowMainScreen();
    LootWindowUI::OnDrop();
}

void VictoryWindowUI::OnInitialize() {
    LootWindowUI::OnInitialize();
    ClearItems(View());
    OnClick(View().ExitButton.Get(), {this, &VictoryWindowUI::OnExitButtonClick});
    UIManager::Instance().HideMainScreen();
    UIActivityController::ActivateCommonUI(false);
    StopCharacters();
    UpdateItems();
    CentreLootRow(View(), CentringOffset(View(), /*withPadding=*/true));
}

void VictoryWindowUI::UpdateItems() {
    FillLoot(EncounterView::PickedRewards());
}

void VictoryWindowUI::OnExitButtonClick() {
    // Once: a second tap while the window fades would switch twice.
    if (std::exchange(_leaving, true)) return;
    DisableHeroHits();
    // With somebody alive the characters start in the switch's callback; otherwise there is no
    // switch and they start at once. Either way _leaving is already true, so OnDrop won't start
    // them too.
    if (Party().CheckIsAnybodyAlive()) LeaveForPreviousMapPoint(/*startCharacters=*/true);
    else StartCharacters();
    UIManager::Instance().CloseWindow(this, /*showPreviousWindow=*/true);
}

void VictoryWindowUI::OnDrop() {
    // Closed from outside, as by a switch or a restart, it gives back the characters that it stopped: they
    // would stand still in every level after it.
    if (!_leaving) StartCharacters();
    UIManager::Instance().ShowMainScreen();
    UIActivityController::ActivateCommonUI(true);
    LootWindowUI::OnDrop();
}

// Unlike the other two windows this one doesn't stop the characters, so neither its exit nor its
// OnDrop starts them. Its rewards come through the constructor rather than from
// EncounterView::PickedRewards.
void DefeatWindowUI::OnInitialize() {
    LootWindowUI::OnInitialize();
    ClearItems(View());
    OnClick(View().ExitButton.Get(), {this, &DefeatWindowUI::OnExitButtonClick});
    UIManager::Instance().HideMainScreen();
    UIActivityController::ActivateCommonUI(false);
    UpdateItems();
    const float offset = CentringOffset(View(), /*withPadding=*/true);
    Log::Info("xOffset = {0} !!!!!", offset);
    CentreLootRow(View(), offset);
}

void DefeatWindowUI::UpdateItems() {
    FillLoot(_rewards);
}

void DefeatWindowUI::OnExitButtonClick() {
    if (std::exchange(_leaving, true)) return;
    LeaveForPreviousMapPoint(/*startCharacters=*/false);
    UIManager::Instance().CloseAllWindows();
}

void DefeatWindowUI::OnDrop() {
    UIManager::Instance().ShowMainScreen();
    UIActivityController::ActivateCommonUI(true);
    LootWindowUI::OnDrop();
}

} // namespace Saltwake::WorldEncounter
