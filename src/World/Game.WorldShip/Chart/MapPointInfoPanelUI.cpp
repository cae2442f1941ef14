/*
 * Fills the information panel of a chosen chart point and runs its show and hide animation.
 * UpdateState is the one entry for new content: it stores the point, its quests and its view
 * description, then runs the block updates, which read those fields and each hide their block when
 * there is nothing to list. OnFrame keeps only the two countdowns current, using the quest board
 * and hospital that UpdateState found. Clicks leave the panel as signals, and each overlay it
 * opens is announced by OverlayShown and matched by OverlayHidden. The enemy and item lists are
 * created once and refilled, while quest rows and the dungeon line are rebuilt.
 */
#include "World/Game.WorldShip/Chart/MapPointInfoPanelUI.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Text.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/Heroes/HeroHospital.h"
#include "Model/Game.Models/Inventory/Inventory.h"
#include "Model/Game.Models/Items/InventoryItem.h"
#include "Model/Game.Models/Locations/Location.h"
#include "Model/Game.Models/MapPoints/DifficultyUtil.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/TownMapPoint.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"
#include "Model/Game.Models/MapPoints/WorldDungeonMapPoint.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Model/Game.Models/Triggers/Trigger.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/TriggerViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Shared/EnemiesUI.h"
#include "World/Game.World/UI/Shared/InfoOverlays.h"
#include "World/Game.World/UI/Shared/ItemsUI.h"
#include "World/Game.World/UI/Shared/SharedItemUIBase.h"
#include "World/Game.World/ViewDescriptions/EnemyViewDescription.h"
#include "World/Game.World/ViewDescriptions/FactionViewDescription.h"
#include "World/Game.World/Views/FactionsViewUtil.h"
#include "World/Game.World/Views/QuestBoardsViewUtil.h"

#include <algorithm>

namespace Saltwake::WorldShip {

namespace {

void ShowObject(const Weak<SceneObject>& object, bool active) {
    if (SceneObject* found = object.Get()) found->SetActive(active);
}

// A name that the atlas does not hold leaves the image with its previous sprite rather than
// blanking it.
void SetSprite(const Weak<Image>& image, const SpriteAtlas& atlas, std::string_view name) {
    if (Image* found = image.Get()) {
        if (Ref<Sprite> sprite = atlas.Find(name)) found->SetSprite(sprite);
    }
}

/// The key of the encounter that a dungeon point leads into, or empty.
std::string EncounterKeyOf(const EncounterMapPoint& point) {
    // Two cases give an empty key: the point names no encounter path, or the path leads to no
    // description.
    const std::string& path = point.GetDescription().EncounterPath;
    if (path.empty()) return {};
    const Ref<IDescription> encounter = PathUtil::GetDescription<IDescription>(*GlobalState::Context(), path);
    return encounter ? std::string(encounter->Key()) : std::string();
}

// Appends only keys that are not there yet and keeps the existing order: {a, b} with {b, c}
// becomes {a, b, c}. Repeats within the second list are dropped too, because the search covers
// keys just added.
void AddMissing(std::vector<std::string>& keys, const std::vector<std::string>& more) {
    for (const std::string& key : more)
        if (std::ranges::find(keys, key) == keys.end()) keys.push_back(key);
}

} // namespace

// ---- Quest rows
// --------------------------------------------------------------------------------------------

void InfoPanelTaskBaseUIView::Describe(Fields& fields) {
    fields.Required("TaskIcon", TaskIcon);
    fields.Required("TaskTrackingIcon", TaskTrackingIcon);
    fields.Required("DeliveryIcon", DeliveryIcon);
    fields.Required("DeliveryTrackingIcon", DeliveryTrackingIcon);
    fields.Required("Name", Name);
}

// Only the three listed kinds have a row. Any other kind, Service included, throws, so the quest
// set given to the panel must not contain one.
Ref<InfoPanelTaskBaseUI> InfoPanelTaskBaseUI::Create(Trigger& trigger, const TriggerViewDescription& view) {
    switch (view.Type) {
    case QuestType::Other: return New<InfoPanelOtherTaskUI>(trigger, view);
    case QuestType::Reputation: return New<InfoPanelReputationTaskUI>(trigger, view);
    case QuestType::Story: return New<InfoPanelStoryTaskUI>(trigger, view);
    default: throw InvalidOperationError("Wrong type of trigger view");
    }
}

// Followed and deliverable are read once, when the row is created. A later change shows only after
// UpdateQuests builds the rows anew.
void InfoPanelTaskBaseUI::OnInitialize() {
    UIObject::OnInitialize();
    const InfoPanelTaskBaseUIView& view = View();
    const bool tracked = IsTracked(*_trigger);
    const bool deliverable = IsDeliverable(*_trigger);
    ShowObject(view.TaskIcon, !tracked && !deliverable);
    ShowObject(view.TaskTrackingIcon, tracked && !deliverable);
    ShowObject(view.DeliveryIcon, !tracked && deliverable);
    ShowObject(view.DeliveryTrackingIcon, tracked && deliverable);
    _triggerView->Name.ShowIn(*view.Name);
}

// ---- The panel
// ---------------------------------------------------------------------------------------------

void MapPointInfoPanelUIView::Describe(Fields& fields) {
    fields.Required("MapPointName", MapPointName);
    fields.Required("IslandDescription", IslandDescription);
    fields.Required("BackImage", BackImage);
    fields.Required("MapPointInfoPanelAnimation", MapPointInfoPanelAnimation);
    fields.Required("Scroll", Scroll);
    fields.Required("BackButton", BackButton);
    fields.Required("GoToButton", GoToButton);
    fields.Required("HereNote", HereNote);
    fields.Required("ReputationBlock", ReputationBlock);
    fields.Required("ReputationProgressBar", ReputationProgressBar);
    fields.Required("ReputationLine", ReputationLine);
    fields.Required("ReputationLevel", ReputationLevel);
    fields.Required("FactionIcon", FactionIcon);
    fields.Required("QuestsBlock", QuestsBlock);
    fields.Required("QuestsContainer", QuestsContainer);
    fields.Required("DungeonsBlock", DungeonsBlock);
    fields.Required("DungeonsContainer", DungeonsContainer);
    fields.Required("EnemiesBlock", EnemiesBlock);
    fields.Required("EnemiesContainer", EnemiesContainer);
    fields.Required("ResourcesBlock", ResourcesBlock);
    fields.Required("ResourcesContainer", ResourcesContainer);
    fields.Required("TradersBlock", TradersBlock);
    fields.Required("QuestBoard", QuestBoard);
    fields.Required("ZakZak", ZakZak);
    fields.Required("Forge", Forge);
    fields.Required("MagicShop", MagicShop);
    fields.Required("Enchantment", Enchantment);
    fields.Required("HuntShop", HuntShop);
    fields.Required("JewelryShop", JewelryShop);
    fields.Required("Shipyard", Shipyard);
    fields.Required("Market", Market);
    fields.Required("Trainer", Trainer);
    fields.Required("QuestBoardTimerPanel", QuestBoardTimerPanel);
    fields.Required("QuestBoardTimer", QuestBoardTimer);
    fields.Required("ZakZakTimerPanel", ZakZakTimerPanel);
    fields.Required("ZakZakTimer", ZakZakTimer);
}

// The unit of the added rest depends on the time left: under an hour one minute is added,
// otherwise one hour. 1,800,000 ms becomes 1800 + 60 = 1860 seconds, while 5,400,000 ms becomes
// 5400 + 3600 = 9000 seconds. At 0 the result is still built from 60 seconds, but OnFrame hides
// the panel then.
std::string MapPointInfoPanelUI::GetZakZakTimerText(int64_t timeToRefresh) {
    int64_t seconds = timeToRefresh / 1000;
    seconds += timeToRefresh < 3'600'000 ? 60 : 3600;
    return TimeFormatsUtil::HOrM(seconds, false);
}

MapPointInfoPanelUI::MapPointInfoPanelUI(MapPoint& mapPoint, const QuestSet* quests, SpriteAtlas& atlas,
                                         bool isWarpMode)
    : _mapPoint(&mapPoint), _atlas(&atlas), _isWarpMode(isWarpMode) {
    if (quests) _quests = *quests;
}

// Measures the object that carries the animation, not the panel's root, so the result follows the
// body as it moves. Without a UIRect on it the bounds are the default ones.
Bounds MapPointInfoPanelUI::InfoPanelRect() const {
    SceneObject& body = View().MapPointInfoPanelAnimation->GetSceneObject();
    if (const auto* rect = body.GetComponent<UIRect>()) return rect->WorldBounds();
    return {};
}

void MapPointInfoPanelUI::OnInitialize() {
    UIObject::OnInitialize();
    const MapPointInfoPanelUIView& view = View();
    // Clears whatever the containers already hold. This has to happen before UpdateState, which
    // puts the real rows into the same containers.
    for (const Weak<SceneObject>* container :
         {&view.QuestsContainer, &view.EnemiesContainer, &view.ResourcesContainer, &view.DungeonsContainer})
        if (SceneObject* found = container->Get()) found->DestroyChildren();
    OnClick(view.BackButton.Get(), {this, &MapPointInfoPanelUI::OnBack});
    OnClick(view.GoToButton.Get(), {this, &MapPointInfoPanelUI::OnGoTo});
    // UpdateState assigns the set it is given to _quests, so it gets a copy here; passing a
    // pointer into _quests itself would make source and target the same object.
    const std::optional<QuestSet> quests = _quests;
    UpdateState(*_mapPoint, quests ? &*quests : nullptr);
    // Started after UpdateState, because OnFrame reads the quest board and the hospital which that
    // call looks up.
    LoopOn(Loops::Update, {this, &MapPointInfoPanelUI::OnFrame});
    Play();
}

void MapPointInfoPanelUI::OnDrop() {
    // The signals are emptied first, so nothing that happens during the rest of the teardown
    // reaches a listener. The references to child objects are then released before the base class
    // finishes the drop.
    GoToClicked.Clear();
    BackButtonClicked.Clear();
    OverlayShown.Clear();
    OverlayHidden.Clear();
    _questTasks.clear();
    _itemsUi = nullptr;
    _enemiesUi = nullptr;
    _dungeonPanelUI = nullptr;
    UIObject::OnDrop();
}

// Can be called again for another point without recreating the panel. A null set clears the quests
// of the previous point instead of keeping them.
void MapPointInfoPanelUI::UpdateState(MapPoint& mapPoint, const QuestSet* quests) {
    _mapPoint = &mapPoint;
    if (quests) _quests = *quests;
    else _quests.reset();
    IContext& context = *GlobalState::Context();
    const MapPointInfoPanelUIView& view = View();

    // In the gates' chart only a gate other than the ship's own can be chosen.
    bool canGo = !_isWarpMode;
    const bool gateInWarp = Is<WarpMapPoint>(&mapPoint) && _isWarpMode;
    // Outside the gates' chart the button is always enabled. Inside it, a gate is enabled unless
    // the ship's current point is that same object, and any point that is not a gate stays
    // disabled.
    if (gateInWarp) canGo = context.GetChild<Traveling>(BlEntityId::Traveling).FindMapPoint() != &mapPoint;
    view.GoToButton->SetInteractable(canGo);
    // Only the ship's own gate is closed for lying there; any other place is closed to a warp as such.
    ShowObject(view.HereNote, gateInWarp && !canGo);

    // Set before the block updates below, since most of them read this pointer without checking
    // it.
    _mapPointView = &ViewBag::Get<MapPointViewDescription>(mapPoint.Description());
    const auto& points = _mapPointView->PointsOfInterest;
    // The hospital is looked up only when the point lists ZakZak; a null pointer tells OnFrame to
    // keep that countdown hidden.
    _heroHospital = std::ranges::find(points, PointOfInterest::ZakZak) != points.end()
                        ? &context.GetChild<HeroHospital>(BlEntityId::Hospital)
                        : nullptr;

    _mapPointView->Name.ShowIn(*view.MapPointName);
    _mapPointView->Info.ShowIn(*view.IslandDescription);
    // Only the description's object is hidden when its text is empty; the name above is shown
    // regardless.
    view.IslandDescription->GetSceneObject().SetActive(!_mapPointView->Info().empty());

    Faction* faction = nullptr;
    if (!_mapPointView->FactionPath.empty()) {
        // The lookup reports a missing model by throwing, and without this catch one absent
        // faction would stop the whole panel from filling.
        try {
            faction = &PathUtil::GetModel<Faction>(context, _mapPointView->FactionPath);
        } catch (const Error&) {
            // A faction that the player does not have shows as none.
            faction = nullptr;
        }
    }
    // Reset on every update, so a board from the previous point cannot go on feeding the
    // countdown. It is looked for only when the point has a faction.
    _questBoard = nullptr;
    if (!faction) {
        ShowObject(view.ReputationBlock, false);
    } else {
        SetSprite(view.FactionIcon, *_atlas,
                  ViewBag::Get<FactionViewDescription>(faction->Description()).MapIcon);
        ShowObject(view.ReputationBlock, true);
        // The level is captured by value, so composing the text later does not depend on the
        // faction object.
        view.ReputationLevel->SetComposed([level = faction->ReputationLevel()] {
            return FactionsViewUtil::GetReputationLevelName(level, true);
        });
        // At the highest level there is no progress left to show, so the bar is hidden and its
        // fill is not computed.
        const bool growing = !faction->IsReputationLevelMax();
        ShowObject(view.ReputationProgressBar, growing);
        if (growing) view.ReputationLine->SetFillAmount(FactionsViewUtil::GetReputationProgress(*faction));
        // The loop does not stop at a match, so if several boards share the faction, the last one
        // in sorted order is kept.
        for (QuestBoard& board :
             context.GetChild<QuestBoardCollection>(BlEntityId::QuestBoards).GetSortedCollection())
            if (board.Description().FactionKey == faction->Key()) _questBoard = &board;
    }

    // UpdateDungeons has to run before UpdateBackImage, which picks its picture by whether a
    // dungeon line was created.
    UpdateQuests();
    UpdateDungeons();
    UpdateEnemies();
    UpdateItems();
    UpdateBackImage();
    UpdatePointsOfInterest();
    // Returns the scroll to its start position, so a new point does not open at the place where
    // the last one was left.
    if (ScrollView* scroll = view.Scroll.Get()) scroll->SetNormalizedPosition({0, 1});
}

void MapPointInfoPanelUI::UpdateQuests() {
    const MapPointInfoPanelUIView& view = View();
    // No set and an empty set both hide the block. They differ below: without a set the method
    // returns at once, while an empty one still closes the old rows and creates none.
    ShowObject(view.QuestsBlock, _quests && !_quests->empty());
    if (!_quests) return;
    for (const Ref<InfoPanelTaskBaseUI>& row : _questTasks) GetUIManager().CloseUiObject(row.Get());
    _questTasks.clear();

    // The followed quest first, then story, reputation and the others; a kind keeps the order of the set.
    std::vector<std::pair<Ref<Trigger>, const TriggerViewDescription*>> rows;
    for (const Ref<Trigger>& quest : *_quests)
        rows.emplace_back(quest, &ViewBag::Get<TriggerViewDescription>(quest->Description()));
    // The sort is stable, so equal quests stay in the order of the set. For Other A, Story B,
    // followed Other C and Story D the rows become C, B, D, A.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
        const bool trackedA = IsTracked(*a.first);
        const bool trackedB = IsTracked(*b.first);
        if (trackedA != trackedB) return trackedA;
        return static_cast<int>(a.second->Type) > static_cast<int>(b.second->Type);
    });
    for (const auto& [quest, questView] : rows) {
        const Ref<InfoPanelTaskBaseUI> row = InfoPanelTaskBaseUI::Create(*quest, *questView);
        GetUIManager().CreateUiObject(row, view.QuestsContainer.Get(), this);
        // Remembered so that the next update can close exactly these rows.
        _questTasks.push_back(row);
    }
}

// The line is always rebuilt: the old one is closed before the new point is examined, so a point
// without a dungeon cannot keep its predecessor's. The kinds are told apart as IslandMapMarkerUI
// does for its dungeon icons, so mark and line agree.
void MapPointInfoPanelUI::UpdateDungeons() {
    const MapPointInfoPanelUIView& view = View();
    if (_dungeonPanelUI) GetUIManager().CloseUiObject(std::exchange(_dungeonPanelUI, nullptr).Get());
    Ref<DungeonSlotPanelUI> panel;
    if (auto* location = dynamic_cast<LocationMapPoint*>(_mapPoint.Get())) {
        const Location* place = location->GetLocation();
        // A location point may have no location yet, or one whose inner point is not an encounter;
        // either way no line is made.
        if (auto* inner = place ? dynamic_cast<EncounterMapPoint*>(place->InnerMapPoint()) : nullptr)
            panel = New<DungeonSlotPanelUI>(*inner, false);
    } else if (Is<TownMapPoint>(_mapPoint.Get())) {
        if (!_mapPointView->EncounterMapPointPath.empty())
            panel =
                New<DungeonSlotPanelUI>(PathUtil::GetModel<EncounterMapPoint>(
                                            *GlobalState::Context(), _mapPointView->EncounterMapPointPath),
                                        false);
    } else if (Is<WorldDungeonMapPoint>(_mapPoint.Get())) {
        panel = New<DungeonSlotPanelUI>(std::string(), true);
    }
    // A null panel hides the block, and _dungeonPanelUI stays null, which UpdateBackImage relies
    // on.
    ShowObject(view.DungeonsBlock, panel != nullptr);
    if (!panel) return;
    _dungeonPanelUI = panel;
    GetUIManager().CreateUiObject(panel, view.DungeonsContainer.Get(), this);
}

// Lists the enemies of a location together with those of the encounter inside it, without repeats.
// Points of other kinds only get the block hidden; a list created earlier stays in its container,
// ready for the next location.
void MapPointInfoPanelUI::UpdateEnemies() {
    const MapPointInfoPanelUIView& view = View();
    auto* location = dynamic_cast<LocationMapPoint*>(_mapPoint.Get());
    const Location* place = location ? location->GetLocation() : nullptr;
    if (!place) {
        ShowObject(view.EnemiesBlock, false);
        return;
    }
    const int difficulty = DifficultyUtil::GetDifficulty(*_mapPoint);
    std::vector<std::string> keys = _mapPointView->GetLocationPossibleEnemies(place->Key(), difficulty);
    if (auto* inner = dynamic_cast<EncounterMapPoint*>(place->InnerMapPoint())) {
        const auto& innerView = ViewBag::Get<MapPointViewDescription>(inner->Description());
        // The inner encounter is asked with the difficulty of the outer point, so both halves of
        // the list are for the same difficulty.
        AddMissing(keys, innerView.GetEncounterPossibleEnemies(EncounterKeyOf(*inner), difficulty));
    }
    IDescription& enemies = GlobalState::Context()->GetDataSources().GetChild(BlEntityId::Enemies);
    std::vector<const EnemyDescription*> list;
    for (const std::string& key : keys) list.push_back(&CastTo<EnemyDescription>(enemies.GetChild(key)));
    // Ordered by the rank in the view description, lowest first. Enemies of equal rank keep the
    // order of their keys, with the location's own before those of the encounter.
    std::ranges::stable_sort(list, [](const EnemyDescription* a, const EnemyDescription* b) {
        return ViewBag::Get<EnemyViewDescription>(*a).IsleInfoOrder <
               ViewBag::Get<EnemyViewDescription>(*b).IsleInfoOrder;
    });
    ShowObject(view.EnemiesBlock, !list.empty());
    // An existing list is refilled in place, which also keeps its click handler; the handler is
    // attached only once, when the list is created below.
    if (_enemiesUi) {
        _enemiesUi->UpdateEnemies(list, true);
        return;
    }
    _enemiesUi =
        GetUIManager().CreateUiObjectOn(New<EnemiesUI>(list, false), view.EnemiesContainer.Get(), this);
    Listen(_enemiesUi, &EnemiesUI::SlotClicked, {this, &MapPointInfoPanelUI::OnEnemy});
}

// Follows the same path as UpdateEnemies: the location's items, then those that only its inner
// encounter adds, then one list that is created once and refilled afterwards.
void MapPointInfoPanelUI::UpdateItems() {
    const MapPointInfoPanelUIView& view = View();
    auto* location = dynamic_cast<LocationMapPoint*>(_mapPoint.Get());
    const Location* place = location ? location->GetLocation() : nullptr;
    if (!place) {
        ShowObject(view.ResourcesBlock, false);
        return;
    }
    const int difficulty = DifficultyUtil::GetDifficulty(*_mapPoint);
    std::vector<std::string> keys = _mapPointView->GetLocationPossibleItems(place->Key(), difficulty);
    if (auto* inner = dynamic_cast<EncounterMapPoint*>(place->InnerMapPoint())) {
        const auto& innerView = ViewBag::Get<MapPointViewDescription>(inner->Description());
        AddMissing(keys, innerView.GetEncounterPossibleItems(EncounterKeyOf(*inner), difficulty));
    }
    IContext& context = *GlobalState::Context();
    IDescription& items = context.GetDataSources().GetChild(BlEntityId::Items);
    std::vector<const InventoryItemDescription*> list;
    for (const std::string& key : keys)
        list.push_back(&CastTo<InventoryItemDescription>(items.GetChild(key)));
    // Highest rarity first, with equal ones in key order: rarities 1, 3, 2, 3 come out as 3, 3, 2,
    // 1, and the two 3s are not swapped.
    std::ranges::stable_sort(list, [](const InventoryItemDescription* a, const InventoryItemDescription* b) {
        return a->Rarity > b->Rarity;
    });
    ShowObject(view.ResourcesBlock, !list.empty());
    if (_itemsUi) {
        _itemsUi->UpdateItems(list, true);
        return;
    }
    Inventory& inventory = context.GetChild<Inventory>(BlEntityId::Inventory);
    _itemsUi = GetUIManager().CreateUiObjectOn(New<InventoryItemDescriptionsUI>(inventory, list, false),
                                               view.ResourcesContainer.Get(), this);
    Listen(_itemsUi, &ItemsUIBase::ItemClicked, {this, &MapPointInfoPanelUI::OnItem});
}

void MapPointInfoPanelUI::UpdateBackImage() {
    // Only a location changes its picture for a dungeon. A town with a dungeon line, or a world
    // dungeon, keeps the ordinary back image.
    const bool dungeon = Is<LocationMapPoint>(_mapPoint.Get()) && _dungeonPanelUI;
    SetSprite(View().BackImage, *_atlas,
              dungeon ? _mapPointView->BackImageDungeon : _mapPointView->BackImage);
}

// Each object is switched either on or off on every call, so nothing remains from the previous
// point. A new kind of place needs an entry in this table to be shown.
void MapPointInfoPanelUI::UpdatePointsOfInterest() {
    const MapPointInfoPanelUIView& view = View();
    const auto& points = _mapPointView->PointsOfInterest;
    ShowObject(view.TradersBlock, !points.empty());
    const std::pair<PointOfInterest, const Weak<SceneObject>*> objects[] = {
        {PointOfInterest::QuestBoard, &view.QuestBoard},
        {PointOfInterest::ZakZak, &view.ZakZak},
        {PointOfInterest::Forge, &view.Forge},
        {PointOfInterest::MagicShop, &view.MagicShop},
        {PointOfInterest::Enchantment, &view.Enchantment},
        {PointOfInterest::HuntShop, &view.HuntShop},
        {PointOfInterest::JewelryShop, &view.JewelryShop},
        {PointOfInterest::Shipyard, &view.Shipyard},
        {PointOfInterest::Market, &view.Market},
        {PointOfInterest::Trainer, &view.Trainer}};
    for (const auto& [point, object] : objects)
        ShowObject(*object, std::ranges::find(points, point) != points.end());
}

void MapPointInfoPanelUI::OnFrame() {
    const MapPointInfoPanelUIView& view = View();
    IContext& context = *GlobalState::Context();
    // The panel is switched each frame, so it disappears by itself once the time to refresh is no
    // longer above 0.
    if (_questBoard) {
        ShowObject(view.QuestBoardTimerPanel,
                   QuestBoardsViewUtil::GetTimeToRefresh(*_questBoard, context) > 0);
        view.QuestBoardTimer->SetText(QuestBoardsViewUtil::GetTimerText(*_questBoard, context));
    } else {
        ShowObject(view.QuestBoardTimerPanel, false);
    }
    if (_heroHospital) {
        // The hospital's value is in milliseconds, as GetZakZakTimerText expects; at 0 or below
        // the panel is hidden whatever the text says.
        const int left = _heroHospital->LastMs();
        view.ZakZakTimer->SetText(GetZakZakTimerText(left));
        ShowObject(view.ZakZakTimerPanel, left > 0);
    } else {
        ShowObject(view.ZakZakTimerPanel, false);
    }
}

void MapPointInfoPanelUI::ShowAnimationPlay(bool forceShow) {
    // A panel that is already shown does not restart its clip. After an internal hide, such as the
    // back button, an ordinary request is ignored and only a forced one opens the panel again.
    if (_isPanelShowed || (_hideInternal && !forceShow)) return;
    _isPanelShowed = true;
    // The object must be active before its clip is started.
    GetSceneObject().SetActive(true);
    if (ClipPlayer* clips = View().MapPointInfoPanelAnimation.Get()) clips->Play(MapPointInfoShowAnimation);
}

// Records who closed the panel. After a hide with true, Show(false) does nothing and Show(true)
// opens it; the flag itself changes only at the next hide, so a following hide with false lets
// ordinary requests work again. The object is left active here, since the clip still has to play
// on it.
void MapPointInfoPanelUI::HideAnimationPlay(bool hideInternal) {
    if (!_isPanelShowed) return;
    _isPanelShowed = false;
    _hideInternal = hideInternal;
    if (ClipPlayer* clips = View().MapPointInfoPanelAnimation.Get()) clips->Play(MapPointInfoHideAnimation);
}

void MapPointInfoPanelUI::OnBack() {
    // Hides before raising the signal, so a listener that asks for an ordinary show finds the
    // panel marked as closed from inside and cannot reopen it by accident.
    HideAnimationPlay(true);
    BackButtonClicked();
}

void MapPointInfoPanelUI::OnGoTo() {
    GoToClicked();
}

// OverlayShown is raised before the window is requested, and WatchOverlay then sees to the
// matching OverlayHidden, even when no window comes back.
void MapPointInfoPanelUI::OnEnemy(EnemySlotUI& slot) {
    OverlayShown();
    WatchOverlay(
        GetUIManager().CreateWindow(New<EnemyInfoOverlayUI>(slot.GetEnemyDescription()), false, false).Get());
}

void MapPointInfoPanelUI::OnItem(SharedItemUIBase& cell) {
    auto* item = dynamic_cast<SharedInventoryItemUIBase*>(&cell);
    // Only inventory cells have an item description to show. Returning before OverlayShown keeps
    // the two signals paired.
    if (!item) return;
    OverlayShown();
    WatchOverlay(GetUIManager()
                     .CreateWindow(New<ItemInfoOverlayUI>(item->Description(), nullptr), false, false)
                     .Get());
}

// Makes sure that each OverlayShown is answered: at once if there is no overlay, otherwise when
// the overlay is dropped.
void MapPointInfoPanelUI::WatchOverlay(IUIObject* overlay) {
    if (!overlay) {
        // The manager refused it: nothing covers the chart.
        OverlayHidden();
        return;
    }
    // The overlay can outlive the panel, so the handler holds only a weak reference and also
    // checks Alive before it raises the signal; a plain pointer could dangle by then.
    overlay->Dropped.Add([panel = Weak<MapPointInfoPanelUI>(this)](IDroppableObject&) {
        if (MapPointInfoPanelUI* self = panel.Get(); self && self->Alive()) self->OverlayHidden();
    });
}

} // namespace Saltwake::WorldShip
