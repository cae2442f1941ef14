/*
 * Brings up the ship's content scene above the world scene and takes it down again, in coroutines
 * that wait for each asynchronous step. `OnSectionStart` sets `Start` going, which waits for the
 * world section, loads the content, registers its camera and canvas, plays the comics and then
 * builds the traveling service and the view. `Suspend` and `Resume` consult `Initialized()` before
 * they touch the main screen, as they may come while `Start` is still at work. `UnInit` waits for
 * the view to go before it releases the content, while `OnApplicationQuit` cannot wait and only
 * sets the dropping off.
 */
#include "World/Game.WorldShip/WorldShipSection.h"

#include "Base/Errors.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Model/Game.Models/Traveling/TravelingDescription.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"
#include "World/Game.WorldShip/MapTileViewDescription.h"
#include "World/Game.WorldShip/ShipLinks.h"
#include "World/Game.WorldShip/ShipTravelingService.h"
#include "World/Game.WorldShip/ShipView.h"

namespace Saltwake::WorldShip {

namespace {

/// The map tiles' presentation is bound on the first visit of the process.
ApplicationStatic<bool> initialized;

constexpr std::string_view WorldScene = "World";

} // namespace

WorldShipSection::WorldShipSection()
    : _sequenceSceneDisabler(New<SequenceSceneDisabler>(std::string(ContentScene))) {}

void WorldShipSection::OnSectionStart() {
    FutureUtil::Coroutine(Start())->Run();
}

void WorldShipSection::Suspend() {
    // Until `Start` has set the flag it has not shown the main screen, so there is nothing to
    // hide.
    if (Initialized()) UIManager::Instance().HideMainScreen(false);
    UIActivityController::ActivateCommonUI(false);
    _sequenceSceneDisabler->Disable();
}

void WorldShipSection::Resume() {
    if (Initialized()) UIManager::Instance().ShowMainScreen(false);
    UIActivityController::ActivateCommonUI(true);
    _sequenceSceneDisabler->Enable();
}

Routine WorldShipSection::Start() {
    // `std::exchange` sets the flag and returns its old value, so a second visit reads true and
    // skips the binding.
    if (!std::exchange(*initialized, true)) ViewBag::Bind<MapTileDescription, MapTileViewDescription>();

    if (!Scenes::IsLoaded(WorldScene)) {
        co_yield New<EngineAsyncOperationFuture>(Ref<Operation>(Scenes::LoadAsync("Scenes/World")))->Run();
    }
    _worldSection = Deref(Scenes::Find(WorldScene)).FindComponent<World::WorldSection>();
    // Must precede the polling loop, which calls through this pointer every 0.2 seconds.
    if (!_worldSection)
        throw ContentError("WorldShipSection::Start/The scene \"World\" has no world section");
    while (!_worldSection->Initialized()) co_yield FutureUtil::Wait(0.2f)->Run();

    co_yield AssetManager::LoadAsset(ContentAddress, /*scene=*/true)->Run();

    // The content is loaded by its address but found here by its bare scene name, so the two
    // constants must go on naming the same scene.
    Scenes::SetActive(Deref(Scenes::Find(ContentScene)));
    const Ref<IContext> context = GlobalState::Context();
    // `UnInit` removes the camera and the canvas under these same keys.
    CameraHelper::Add(CameraHelper::Main, Deref(Scenes::FindObject("Camera")).GetComponent<Camera>());
    CanvasHelper::Add(ShipCanvas);
    CanvasHelper::SetCurrentCanvas(ShipCanvas);
    TransitionManager::SetCurrentActive(SectionName::Ship);

    co_yield FutureUtil::Coroutine(PlayMapPointComics())->Run();

    co_yield FutureUtil::Coroutine(DownloadResources())->Run();
    // The level data is there before the service and the view are built, and `UnInit` destroys it
    // only after both are gone.
    World::WorldSection::CreateWorldLevelData();
    _travelingService = New<ShipTravelingService>(*context);
    _shipView = New<ShipView>(*context);
    co_yield _shipView->Load();
    co_yield _shipView->Create();
    _shipView->SetMode(ShipViewMode::PlayMode, /*instant=*/true, /*cameraBlend=*/true);
    // The hook may be unset; the service then stays null, and both ways of teardown skip it.
    if (const auto& highlights = ShipLinks::Instance().TutorialHighlights)
        _uiStateUpdateShipService = highlights();

    SetInitialized(true);
    UIManager::Instance().ShowMainScreen(false);
    SplashComponent::Instance().RevealScreen(0, true);
}

void WorldShipSection::OnApplicationQuit() {
    // Each member is nulled before its object is dropped, so a later teardown finds null and drops
    // nothing twice.
    if (_uiStateUpdateShipService) std::exchange(_uiStateUpdateShipService, nullptr)->Drop();
    if (_travelingService) std::exchange(_travelingService, nullptr)->Drop();
    if (_shipView) std::exchange(_shipView, nullptr)->DropAsync();
}

Routine WorldShipSection::UnInit() {
    // Marked before anything is dropped, so whatever reads the level data during the teardown can
    // tell. It is null if `Start` never got as far as creating it.
    if (const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>()) level->IsDestroying = true;
    if (_uiStateUpdateShipService) std::exchange(_uiStateUpdateShipService, nullptr)->Drop();
    if (_travelingService) std::exchange(_travelingService, nullptr)->Drop();

    CameraHelper::Remove(CameraHelper::Main);
    UIManager::Instance().HideMainScreen(false);
    if (SceneObject* canvas = Scenes::FindObject(ShipCanvas)) UIManager::Instance().CloseAllUIObjects(canvas);
    CanvasHelper::Remove(ShipCanvas);

    if (_shipView) co_yield std::exchange(_shipView, nullptr)->DropAsync();

    World::WorldSection::DestroyWorldLevelData();
    // With its counter reset, the content counts as unreferenced for the release on the next line.
    AssetManager::ResetReferenceCounterForAsset(ContentAddress);
    co_yield AssetManager::ReleaseAllZeroReferencedAssets()->Run();
    Assets::ReleaseUnused();
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(SectionName::Ship)))->Run();
}

} // namespace Saltwake::WorldShip
