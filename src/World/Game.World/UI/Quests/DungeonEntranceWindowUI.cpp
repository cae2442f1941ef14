#include "World/Game.World/UI/Quests/DungeonEntranceWindowUI.h"

#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIRect.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/WorldDungeons/WorldDungeon.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"

#include <algorithm>

namespace Saltwake::World {
namespace {

int64_t SecondsLeft(const WorldDungeon& dungeon) {
    return std::max<int64_t>(0, (dungeon.Ts() - GlobalState::Context()->UtcNow()) / 1000);
}

/// The encounter that the slot drew rests after a victory, and its point refuses entry until then.
bool Rests(const DungeonSlot& slot) {
    const EncounterMapPoint* point = slot.GetEncounterMapPoint();
    return point && point->InCooldown();
}

} // namespace

void DungeonEntranceWindowUIView::Describe(Fields& fields) {
    fields.Required("Encounters", Encounters);
    fields.Required("Encounter1Button", Encounter1Button);
    fields.Required("Encounter2Button", Encounter2Button);
    fields.Required("Encounter3Button", Encounter3Button);
    fields.Required("Encounter4Button", Encounter4Button);
    fields.Required("Level2Mask", Level2Mask);
    fields.Required("Level3Mask", Level3Mask);
    fields.Required("Level4Mask", Level4Mask);
    fields.Required("Level5Mask", Level5Mask);
    fields.Required("Timer", Timer);
    fields.Required("Time", Time);
    fields.Required("CloseButton", CloseButton);
}

void DungeonEntranceWindowUI::OnInitialize() {
    CanvasUIObject::OnInitialize();
    IContext& context = *GlobalState::Context();
    const MapPoint& here = Deref(Player::GetCurrentMapPoint(context).Current());
    const auto& point = CastTo<WorldDungeonMapPointDescription>(here.Description());
    _worldDungeon =
        &context.GetChild<WorldDungeonCollection>(BlEntityId::WorldDungeons).Item(point.WorldDungeonKey);

    const DungeonEntranceWindowUIView& view = View();
    if (_worldDungeon->Ts() != 0) {
        _lastTime = SecondsLeft(*_worldDungeon);
        view.Time->SetText(TimeFormatsUtil::DHMS(_lastTime, /*semiShortNames=*/false));
    } else {
        _lastTime = 0;
        view.Timer->SetActive(false);
    }

    const std::vector<Ref<DungeonSlot>> slots =
        _worldDungeon->DungeonSlots().GetSortedCollection().ToVector();
    SceneObject& cells = view.Encounters->GetSceneObject();
    for (int i = 0; i < cells.ChildCount() && i < static_cast<int>(slots.size()); ++i)
        CreateChildOn<DungeonSlotUI>(cells.Child(i), *_worldDungeon,
                                     slots[static_cast<size_t>(i)]->GetPath(/*onlyEven=*/true));

    const std::pair<SceneObject*, std::string_view> masks[] = {
        {view.Level2Mask, "1"}, {view.Level3Mask, "2"}, {view.Level4Mask, "3"}, {view.Level5Mask, "4"}};
    for (const auto& [mask, slot] : masks) mask->SetActive(_worldDungeon->CheckDungeonSlotRequirement(slot));

    OnClick(view.CloseButton, {this, &DungeonEntranceWindowUI::OnCloseButtonClick});
    LoopOn(Loops::Update, {this, &DungeonEntranceWindowUI::OnUpdate});
    Play();
}

void DungeonEntranceWindowUI::OnUpdate() {
    // Only while a period runs: one that has run out is reset once, and its Ts is then 0.
    if (_worldDungeon->Ts() == 0) return;
    _lastTime = SecondsLeft(*_worldDungeon);
    View().Time->SetText(TimeFormatsUtil::DHMS(_lastTime, /*semiShortNames=*/false));
    if (_worldDungeon->CheckDungeonExpired()) {
        UpdateWindow();
        _worldDungeon->ResetDungeon();
    }
}

void DungeonEntranceWindowUI::UpdateWindow() {
    View().Timer->SetActive(false);
}

void DungeonEntranceWindowUI::OnCloseButtonClick() {
    UIManager::Instance().CloseWindow(this, /*showPreviousWindow=*/true);
}

void DungeonSlotUIView::Describe(Fields& fields) {
    fields.Required("ProgressText", ProgressText);
    fields.Required("SlotButton", SlotButton);
    fields.Required("RestNote", RestNote);
}

DungeonSlotUI::DungeonSlotUI(WorldDungeon& worldDungeon, std::string slotPath)
    : _worldDungeon(&worldDungeon), _slotPath(std::move(slotPath)) {}

void DungeonSlotUI::OnInitialize() {
    UIObject::OnInitialize();
    const auto& slot = PathUtil::GetModel<DungeonSlot>(*GlobalState::Context(), _slotPath);
    _slotKey = slot.Key();
    // A slot of which the encounter is drawn shows half way, whatever became of the encounter.
    View().ProgressText->SetText(slot.IsCreated() ? "50%" : "0%");
    OnClick(View().SlotButton, {this, &DungeonSlotUI::OnSlotButtonClick});
    // A door still closed says so by its button too, not only by its lock; and so does one whose encounter
    // rests after a victory.
    const bool open = _worldDungeon->CheckDungeonSlotRequirement(_slotKey);
    View().SlotButton->SetInteractable(open && !Rests(slot));
    View().RestNote->SetActive(open && Rests(slot));
}

void DungeonSlotUI::OnSlotButtonClick() {
    if (!_worldDungeon->CheckDungeonSlotRequirement(_slotKey)) return;
    if (Rests(PathUtil::GetModel<DungeonSlot>(*GlobalState::Context(), _slotPath))) return;
    _worldDungeon->EnterToSlot(_slotKey);
    // The server hears of the move as of any other: without it, it would apply the fight's rooms, kills
    // and loot to the point that the party left. The model is at the point already and stays as it is.
    EnterMapPointCommand::Create(Deref(Player::GetCurrentMapPoint(*GlobalState::Context()).Current()));
    TransitionManager::Switch(SectionName::Encounter);
    UIManager::Instance().CloseWindow<DungeonEntranceWindowUI>(/*showPreviousWindow=*/true);
}

} // namespace Saltwake::World
