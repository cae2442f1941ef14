/*
 * Starts and ends the section beneath all levels. `OnSectionStart` runs `Init` as a coroutine,
 * which on the first entry binds the presentation and preloads shared assets, and then calls
 * `Enter` to build services, canvases and event handlers. `UnInit` takes these down and unloads
 * the scene, while bindings and assets stay for the next entry. A play section adds its
 * `WorldLevelData` to the container that `Enter` creates, so that must have run first.
 * `WorldExtensions` is told at each stage, and the order of those calls decides what an extension
 * can already use.
 */
#include "World/Game.World/WorldSection.h"

#include "Base/Log.h"
#include "Base/ScopeExit.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/SemaphoreFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Services/Badges/BadgeService.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/Level/Weather/CurrentRainMap.h"
#include "World/Game.World/Section/WorldSetup.h"
#include "World/Game.World/Utils/GetResourcesUtil.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

namespace {

constexpr std::string_view SceneName = "World";

/// A restart enters the section again, and finds the bindings and the assets of the first entry.
ApplicationStatic<bool> wasEntered;

// Joins the addresses from several sources into one list, without removing repeats. Extensions
// must have added theirs before the first entry, since the list is not built again later.
std::vector<std::string> SharedAssets() {
    using namespace GetResourcesUtil;
    const Addresses lists[] = {{"UIAtlases/UIAtlas0", "UIAtlases/Portraits"},
                               GetProjectileResources(),
                               GetSurfaceResources(),
                               GetEffectResources(),
                               {"DropItems/DropItemBase"},
                               GetPartyFullBodyResources(),
                               GetItemsSfxResources(),
                               Addresses{"UI/CameraShutters", "UI/DialogAnswers", "VFX/RedLine",
                                         "VFX/AttackLine", "VFX/AttackHighlight", "VFX/PathfinderLine",
                                         "VFX/IOParticles"},
                               WorldExtensions::Instance().SharedAssets,
                               UIRegistry::PrefabPaths("Game.World"),
                               UIRegistry::PrefabPaths("Game"),
                               {"SFX/UI/sfx_ui_move_build"}};
    Addresses addresses;
    for (const Addresses& list : lists) addresses.insert(addresses.end(), list.begin(), list.end());
    return addresses;
}

/// Not yet run. Its references are never given back.
Ref<SemaphoreFuture> PreloadSharedAssets() {
    // Local files are also checked for existence before loading, and get a far higher limit on
    // parallel loads, 1000 against 8.
    const bool isLocal = Config::AddressablePathsType() == "Local";
    const auto preload = New<SemaphoreFuture>(isLocal ? 1000 : 8);
    for (const std::string& address : SharedAssets()) {
        // The error is left to whoever needs the asset; the rest of the game can start without it.
        if (isLocal && !Assets::Exists(address)) Log::Warning("There is no \"{}\" to preload", address);
        else preload->AddFuture(AssetManager::LoadAsset(address));
    }
    return preload;
}

/// In the scene "World", so that whatever the badges make outlasts every level.
void CreateBadges() {
    const Ref<BadgeService> badges = Locator::Resolve<BadgeService>();
    // The service may be missing, and after a restart its badges are already there.
    if (!badges || badges->IsCreated()) return;
    // Held by a reference so that the same scene can be made active again below.
    const Ref<Scene> active = &Scenes::Active();
    // Set up before the scene is switched, so the former one comes back even if `Create` throws.
    const ScopeExit restore([&] { Scenes::SetActive(*active); });
    Scenes::SetActive(Deref(Scenes::Find(SceneName)));
    badges->Create();
}

} // namespace

void WorldSection::CreateWorldLevelData() {
    Locator::Get(WorldSetup::Container)->Register<WorldLevelData>();
}

void WorldSection::DestroyWorldLevelData() {
    Locator::Get(WorldSetup::Container)->Unregister<WorldLevelData>();
}

void WorldSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldSection::Init() {
    // The flag is set before the coroutine waits, so an entry that follows goes straight to
    // `Enter`, even if the first preload was cut short.
    if (!std::exchange(*wasEntered, true)) {
        // The behaviour actions were registered with the components, for the content checker as well.
        WorldSetup::BindPresentation(GlobalState::RawNodeRepositories());

        const Ref<SemaphoreFuture> preload = PreloadSharedAssets();
        // The loading screen gets the future before it runs, so that it can follow the progress
        // from the start.
        StartLoadingScreenComponent::Instance().SetLoadingModeToLoad(preload);
        // `Enter` waits until the preload has finished.
        co_yield preload->Run();
    }
    Enter();
}

void WorldSection::Enter() {
    // Called on a restart too, when nothing was preloaded.
    StartLoadingScreenComponent::Instance().CompleteLoadingProgress();
    CreateBadges();
    const Ref<ILocatorContainer> services = WorldSetup::CreateContainer();
    // Registered before the extensions create their services, so that these can find it.
    services->Register(New<CurrentRainMap>(GlobalState::GetPlayer()));
    WorldSetup::SetCollisionMatrix();

    // Both canvases must be added before the extensions are called, because the main screen is
    // built on the first of them.
    CanvasHelper::Add(WorldCanvas);
    CanvasHelper::Add(FlyingDamageCanvas);
    WorldExtensions::Instance().CreatingMainScreen(CanvasHelper::Get(WorldCanvas).GetSceneObject());
    WorldExtensions::Instance().CreatingServices(*services);

    // Clears summoned enemies left in the player's data before the section counts as initialized.
    GlobalState::GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies).CleanSummonedEnemies();
    GEvent::Attach(CommunicationService::ServerError, {this, &WorldSection::OnServerError});
    // Comes last, so nobody who waits for this flag meets a section without its services or
    // canvases.
    SetInitialized(true);
}

Routine WorldSection::UnInit() {
    // The same pair of object and method as in `Enter`, or the handler would stay attached. It
    // goes first, so that no server error reaches the extensions during the teardown.
    GEvent::Detach(CommunicationService::ServerError, {this, &WorldSection::OnServerError});
    // The services are gone by the time the extensions hear that the main screen closes, so their
    // handlers cannot count on them.
    Locator::Unregister(WorldSetup::Container, /*destroy=*/true);
    WorldExtensions::Instance().ClosingMainScreen();

    for (const std::string_view canvas : {WorldCanvas, FlyingDamageCanvas}) {
        // A restart can come during the preload, before the canvases are registered.
        if (SceneObject* object = Deref(Scenes::Find(SceneName)).Find(canvas))
            UIManager::Instance().CloseAllUIObjects(object);
        // Done after the windows on the canvas are closed, and also for a canvas that was not
        // found.
        CanvasHelper::Remove(canvas);
    }
    // Unloading comes last, because the loop above still searches the scene by its name.
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(SceneName))->Run();
}

void WorldSection::Suspend() {
    WorldExtensions::Instance().Suspended();
}

void WorldSection::Resume() {
    WorldExtensions::Instance().Resumed();
}

void WorldSection::OnServerError() {
    WorldExtensions::Instance().ServerFailed();
}

void WorldSection::OnGui() {
    // The configuration is asked on each call, so the panel is drawn just while cheats are on.
    if (Config::Cheat()) _developerPanel.Draw();
}

} // namespace Saltwake::World
