/*
 * Brings an encounter up on top of the world scene and takes it down again. `Init` is a coroutine
 * whose steps build on each other: the world section must be ready before the content scene loads,
 * and the camera, the canvases and the level data must be in place before `EncounterView` is
 * loaded and created. `UnInit` drops the view first, and only then releases the level data, assets
 * and scenes. `_encounter` can become null while `Init` is waiting, since both `UnInit` and
 * `OnApplicationQuit` clear it.
 */
#include "World/Game.WorldEncounter/WorldEncounterSection.h"

#include "Base/Strings.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/ActiveEncounters.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Levels/RoomDescription.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/FSM.Runtime/FsmFactory.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Services/SaveDataService.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Section/PlaySectionCover.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"
#include "World/Game.WorldEncounter/Boss/BossActions.h"
#include "World/Game.WorldEncounter/EncounterView.h"
#include "World/Game.WorldEncounter/Rooms/RoomView.h"
#include "World/Game.WorldEncounter/Rooms/RoomViewDescription.h"

namespace Saltwake::WorldEncounter {
namespace {

/// The registrations of the first start, which every later encounter of the run shares.
ApplicationStatic<bool> initialized;

// The action type must have a static `Id`, under which its kind is registered.
template <class Action>
void AddAction() {
    FsmFactory::Add<Action>(std::string(Action::Id));
}

} // namespace

WorldEncounterSection::WorldEncounterSection()
    : _sequenceSceneDisabler(New<SequenceSceneDisabler>(std::string(ContentName))) {}

// Sections come and go within one run of the application, so the flag lives outside them and keeps
// a second encounter from binding again.
void WorldEncounterSection::RegisterOnce() {
    if (*initialized) return;
    *initialized = true;
    ViewBag::Bind<RoomDescription, RoomViewDescription>();
    RegisterBossActions();
}

// The first action's id stands for the whole group in the test, so the actions must be registered
// together: one added elsewhere or ahead of time would not be noticed here.
void WorldEncounterSection::RegisterBossActions() {
    // The table of kinds outlives the application, and the content checker reads it without a section.
    if (FsmFactory::Contains(FsmDzinBossUltaAttackAction::Id)) return;
    AddAction<FsmDzinBossUltaAttackAction>();
    AddAction<FsmStartBossBattleAction>();
    AddAction<FsmFinishBossBattleAction>();
    AddAction<FsmArenaTeleportAction>();
    AddAction<FsmDzinAttackSelectorAction>();
}

void WorldEncounterSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldEncounterSection::Init() {
    RegisterOnce();

    const std::string world(EnumName(SectionName::World));
    // The world scene may still be loaded from before; then the load is skipped, but its section
    // is awaited all the same, with a check every 0.2 seconds.
    if (!Scenes::IsLoaded(world)) {
        co_yield New<EngineAsyncOperationFuture>(Scenes::LoadAsync("Scenes/World"))->Run();
    }
    _worldSection = Deref(Scenes::Find(world)).FindComponent<WorldSection>();
    while (!Deref(_worldSection.Get()).Initialized()) co_yield FutureUtil::Wait(0.2f)->Run();

    co_yield AssetManager::LoadAsset(Content, /*scene=*/true)->Run();
    Scenes::SetActive(Deref(Scenes::Find(ContentName)));
    // Runs before any room of this encounter is built, so the rooms find only the looks of
    // encounters still active.
    CleanMapCache();

    SceneObject& cameraObject = Deref(Scenes::FindObject("Camera"));
    // Must come before anything that looks up "Main" while it is being built:
    // `ShadowCasterCulling`, for one, measures the camera only in its constructor.
    CameraHelper::Add("Main", cameraObject.GetComponent<Camera>());
    CanvasHelper::Add(DungeonCanvas);
    CanvasHelper::Add(MiniMapCanvas);
    CanvasHelper::SetCurrentCanvas(DungeonCanvas);
    TransitionManager::SetCurrentActive(SectionName::Encounter);

    co_yield FutureUtil::Coroutine(PlayMapPointComics())->Run();
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();

    // Created ahead of the view, because code of the level finds this data through `Locator`, as
    // `TeleportParty` does.
    WorldSection::CreateWorldLevelData();
    _encounter = New<EncounterView>(*GlobalState::Context());
    co_yield _encounter->Load();
    co_yield _encounter->Create();

    // Set only once the view is complete, since `Suspend` and `Resume` pass this state on to the
    // cover.
    SetInitialized(true);
    UIManager::Instance().ShowMainScreen(false);
    co_yield SplashComponent::Instance().RevealScreen(0.7f, /*disableCanvas=*/true);
    co_yield FutureUtil::Wait(0.5f)->Run();
    // The section may have been taken down during the two waits above, which leaves `_encounter`
    // null.
    if (_encounter) _encounter->UnlockDropItems();
}

Routine WorldEncounterSection::UnInit() {
    CameraHelper::Remove("Main");
    // Flagged before the view is dropped, so that whatever runs during the teardown can already
    // tell that the level is going.
    if (const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>()) level->IsDestroying = true;
    if (_encounter) _encounter->Drop();
    _encounter = nullptr;

    UIManager& ui = UIManager::Instance();
    ui.HideMainScreen(false);
    for (const std::string_view canvas : {DungeonCanvas, MiniMapCanvas}) {
        // The windows on a canvas are closed before the canvas is unregistered; a canvas object
        // that is no longer found is just unregistered.
        if (SceneObject* object = Scenes::FindObject(canvas)) ui.CloseAllUIObjects(object);
        CanvasHelper::Remove(canvas);
    }
    GlobalState::GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies).CleanSummonedEnemies();
    WorldSection::DestroyWorldLevelData();

    // The content's count is reset first, so that the release on the next line, which takes only
    // assets with no references, includes it.
    AssetManager::ResetReferenceCounterForAsset(Content);
    co_yield AssetManager::ReleaseAllZeroReferencedAssets()->Run();
    if (Scenes::IsLoaded(ContentName))
        co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(ContentName))->Run();
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(Name())))->Run();
}

void WorldEncounterSection::OnApplicationQuit() {
    // The member is emptied before the drop, so `View()` already returns null while the view shuts
    // down, and a waiting `Init` finds nothing to unlock.
    if (const Ref<EncounterView> view = std::exchange(_encounter, nullptr)) view->Drop();
}

void WorldEncounterSection::Suspend() {
    PlaySectionCover::Suspend(Initialized(), *_sequenceSceneDisabler);
}

void WorldEncounterSection::Resume() {
    PlaySectionCover::Resume(Initialized(), *_sequenceSceneDisabler);
}

// Compares the primary keys with the hashes of the active encounters, written as text just as
// `RoomView::ChooseVariant` writes them. Anything stored in this area under another kind of
// primary key would be deleted too.
void WorldEncounterSection::CleanMapCache() {
    std::set<std::string> active;
    for (const auto& encounter :
         GlobalState::GetPlayer().GetChild<ActiveEncounters>(BlEntityId::ActiveEncounters).Encounters())
        active.insert(std::to_string(encounter->Hash()));
    for (const std::string& key : SaveDataService::GetPrimaryKeys(RoomView::SaveArea))
        if (!active.contains(key)) SaveDataService::DeletePrimaryKey(RoomView::SaveArea, key);
}

} // namespace Saltwake::WorldEncounter
