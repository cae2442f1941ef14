/*
 * Runs the start of a play as a chain of coroutines: wait out the splash, load the start content,
 * fetch missing resources, play a comic if there is one, repair the party's position, load the
 * world, and switch sections after a tap. `_startFuture` holds the part of the chain now running,
 * and `UnInit` cancels it. With a comic the chain breaks in two, and `OnComicFinished` starts the
 * second half. The player's current map point decides the section at the end, so the repair has to
 * come before it is read.
 */
#include "App/Game.Start/StartSection.h"

#include "Base/Log.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GUI/CameraHelper.h"
#include "Shell/Game/Common/GUI/CanvasHelper.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Common/Splash/SplashScreenComponent.h"
#include "Shell/Game/Components/TagComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Screens/StartLoadingScreenComponent.h"
#include "Shell/Game/Sections/WayBack.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Services/Communication/Commands/MapPointCommands.h"
#include "Shell/Game/Services/ResourcesDownloaderService.h"
#include "Shell/Game/Transitions/TransitionManager.h"
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"

namespace Saltwake::StartScene {
namespace {

constexpr std::string_view StartCanvas = "StartCanvas";
constexpr float SplashPollSeconds = 0.2f;
constexpr float WorldPollSeconds = 0.3f;

MapPointType CurrentMapPointType() {
    return Deref(Player::GetCurrentMapPoint(GlobalState::GetPlayer()).Current()).Description().Type;
}

/// A play that ended with a dead party or a retreat goes on from the town it set out from, the island whose
/// encounter the party ran from, or the ship.
void RepairPosition() {
    Player& player = GlobalState::GetPlayer();
    const bool isDead = !player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CheckIsAnybodyAlive();
    // The flag of the encounter counts only while the party still stands on an encounter point;
    // elsewhere it is ignored.
    const bool ranAway = CurrentMapPointType() == MapPointType::Encounter &&
                         player.GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).RanAway();
    if (!isDead && !ranAway) return;

    MapPoint* previous = Player::GetCurrentMapPoint(player).Previous();
    if (ranAway && !isDead && previous) {
        // Out of an island's own encounter the party goes ashore again at its mouth, as the retreat does.
        if (MapPoint& island = WayBack::Target(); island.Description().Type == MapPointType::Location)
            return WayBack::Enter(island);
    }
    // Reached by a dead party, even one that also ran away, and by a living one with no island to
    // return to. A previous town is taken; a previous point of another type, or none, leads to the
    // ship.
    MapPoint& refuge = previous && previous->Description().Type == MapPointType::Town
                           ? *previous
                           : player.GetChild<MapPointCollection>(BlEntityId::MapPoints)["ship"];
    EnterMapPointCommand::Create(refuge);
}

std::string SceneAddress(SectionName section) {
    return fmt::format("Scenes/{}", EnumName(section));
}

// Null both when the world scene isn't loaded and when it holds no section, so callers treat the
// two alike.
SectionBase* FindWorldSection() {
    const Scene* scene = Scenes::Find(EnumName(SectionName::World));
    return scene ? scene->FindComponent<SectionBase>() : nullptr;
}

/// Bringing up the start screen's buttons is otherwise the last step of the world's loading.
Routine ShowButtonsWithoutWorld() {
    // Loaded one after another, since each is awaited before the next; the progress is completed
    // only after the last.
    for (const std::string& address : UIRegistry::PrefabPaths("Game")) {
        co_yield AssetManager::LoadAsset(address)->Run();
    }
    StartLoadingScreenComponent::Instance().CompleteLoadingProgress();
}

/// Asked before the curtain closes, because a switch that fails behind it leaves no way back.
void RequireScenesOfPlay() {
    // The second scene follows the map point as `RepairPosition` left it, not as the player was
    // loaded.
    for (const SectionName section :
         {SectionName::World, SectionsUtils::MapPointType2SectionName(CurrentMapPointType())}) {
        if (Assets::Exists(SceneAddress(section))) continue;
        throw ContentError(
            fmt::format("The game cannot begin: the content has no scene \"{}\"", SceneAddress(section)));
    }
    // Catches a world scene that exists in the content but gave no section when `PrepareWorld`
    // looked for it.
    if (!FindWorldSection()) throw ContentError("The game cannot begin: the world section did not load");
}

} // namespace

void StartSection::ActivateSpecialCamera(bool active) {
    Deref(Deref(TagComponent::FindTag(SpecialCamera)).Link()).SetActive(active);
}

void StartSection::Describe(Fields& fields) {
    fields.Optional("comixAddressable", _comixAddressable, Meaning::Address);
}

void StartSection::OnSectionStart() {
    TransitionManager::SetCurrentActive(SectionName::Start);
    _startFuture = FutureUtil::Coroutine(GameStart());
    _startFuture->Run();
}

Routine StartSection::GameStart() {
    // `IsCompleted` is polled, so the start screen may come up to one poll interval after the
    // splash has gone.
    SplashScreenComponent::Instance().Hide();
    while (!SplashScreenComponent::Instance().IsCompleted()) {
        co_yield FutureUtil::Wait(SplashPollSeconds)->Run();
    }

    // Only now, as the splash needed this camera until its end.
    ActivateSpecialCamera(false);
    StartLoadingScreenComponent::Instance().ShowStartScreen(true);
    // `UnInit` undoes this load and the camera and canvas added below, so an addition here needs
    // its counterpart there.
    co_yield AssetManager::LoadAsset(Content, /*scene=*/true)->Run();
    CameraHelper::Add(CameraHelper::Main, Deref(Scenes::FindObject("Camera")).GetComponent<Camera>());
    CanvasHelper::Add(StartCanvas);
    CanvasHelper::SetCurrentCanvas(StartCanvas);

    if (Config::AddressablePathsType() == "Remote") {
        co_yield FutureUtil::Coroutine(DownloadStartResources())->Run();
    }
    // The section counts as initialized from here on, though the comic, the world and the tap are
    // still to come.
    SetInitialized(true);
    Log::Info("The start screen is shown");

    // Without a comic `OnFinish` runs inside `_startFuture`. With one this coroutine ends here,
    // and `OnComicFinished` puts a new future in its place.
    if (_comixAddressable.empty()) co_yield FutureUtil::Coroutine(OnFinish())->Run();
    else PlayComic();
}

Routine StartSection::DownloadStartResources() {
    const auto downloader = Locator::Resolve<ResourcesDownloaderService>();
    _downloadCoroutine = FutureUtil::Coroutine(downloader->DownloadRequiredMissingResources());
    co_yield _downloadCoroutine->Run();
}

void StartSection::PlayComic() {
    const auto comic = New<SequenceLoader>(_comixAddressable);
    // The listener and the flag are set before `Load`, because a comic that can't be played may
    // finish before its loading is reported as done. Both listeners are weak, so they do nothing
    // once the section is gone.
    comic->Finished.Add(Action::Weakly(this, &StartSection::OnComicFinished));
    _isComicPlaying = true;
    comic->Load()->AddListener(FutureCompletionState::Done,
                               FutureListener::Weakly(this, &StartSection::OnComicShown));
}

void StartSection::OnComicShown() {
    // The comic's pictures are drawn below every canvas, so the start screen's lines would stand over them.
    // It comes back when the comic has closed. One that could not be played has finished already.
    if (_isComicPlaying) StartLoadingScreenComponent::Instance().ShowStartScreen(false);
}

void StartSection::OnComicFinished() {
    StartLoadingScreenComponent& screens = StartLoadingScreenComponent::Instance();
    // The flag is cleared in either case, so a late `OnComicShown` can't hide the screen again.
    // After a comic that was never shown the screen is still up and isn't brought up twice.
    if (std::exchange(_isComicPlaying, false) && !screens.IsStartScreenShown()) screens.ShowStartScreen(true);
    _startFuture = FutureUtil::Coroutine(OnFinish());
    _startFuture->Run();
}

Routine StartSection::OnFinish() {
    // Comes before the world's loading, so that the world starts with the party already in its
    // final place.
    RepairPosition();
    co_yield FutureUtil::Coroutine(PrepareWorld())->Run();

    StartLoadingScreenComponent& screens = StartLoadingScreenComponent::Instance();
    // A failed check leaves the start screen up and waits for another tap, which runs the check
    // again.
    do {
        co_yield screens.WaitStartScreenClick()->Run();
    } while (!Log::Guarded([] { RequireScenesOfPlay(); }));

    screens.ShowStartScreen(false);
    co_yield SplashComponent::Instance().CurtainScreen();
    // A restart that began meanwhile drops this section itself.
    if (!GlobalState::Initialized()) co_return;
    // The map point is read afresh after the waits above, not carried over from the check.
    TransitionManager::Switch(SectionsUtils::MapPointType2SectionName(CurrentMapPointType()));
}

Routine StartSection::PrepareWorld() {
    const std::string address = SceneAddress(SectionName::World);
    // A world that is already loaded is used as it is. A missing scene is no error at this point:
    // the search below finds nothing, and the start screen still gets its buttons.
    if (!Scenes::IsLoaded(EnumName(SectionName::World)) && Assets::Exists(address)) {
        co_yield New<EngineAsyncOperationFuture>(Ref<Operation>(Scenes::LoadAsync(address)))->Run();
    }

    // Held as a `Ref`, because the section is asked again after every wait below.
    const Ref<SectionBase> world = FindWorldSection();
    if (!world) {
        Log::Warning("There is no world section in \"{}\", so only the start screen works", address);
        co_yield FutureUtil::Coroutine(ShowButtonsWithoutWorld())->Run();
        co_return;
    }
    while (!world->Initialized()) co_yield FutureUtil::Wait(WorldPollSeconds)->Run();
}

Routine StartSection::UnInit() {
    CameraHelper::Remove(CameraHelper::Main);
    // The canvas must still be registered here, since `Get` looks it up by name; hence the removal
    // comes after.
    UIManager::Instance().CloseAllUIObjects(&CanvasHelper::Get(StartCanvas).GetSceneObject());
    CanvasHelper::Remove(StartCanvas);

    // The count is reset first so that the release finds it at zero. The release may return no
    // future, and then there is nothing to wait for.
    AssetManager::ResetReferenceCounterForAsset(Content);
    if (const auto release = AssetManager::ReleaseZeroReferencedAsset(Content)) co_yield release->Run();
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(SectionName::Start)))->Run();
    // Stops a chain that still waits, for a tap or for the world, when the section is dropped. The
    // member is emptied before `Cancel` runs.
    if (const Ref<IFuture> start = std::exchange(_startFuture, nullptr)) start->Cancel();
}

} // namespace Saltwake::StartScene
