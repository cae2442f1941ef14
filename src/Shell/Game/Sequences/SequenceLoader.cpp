/*
 * Loads a comic's scene, waits until its player is closed, and then resumes the sections and
 * releases the scene. Load and WaitFinish are separate futures joined by Finished, which remembers
 * that it was raised, so the wait also ends when loading failed before it began. The two routines
 * at the end put the splash canvas around this sequence: off while a comic is read, on again
 * afterwards.
 */
#include "Shell/Game/Sequences/SequenceLoader.h"

#include "Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Player.h"
#include "Model/Game.Models/Story/Comics.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Sequences/SequenceMainComponent.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/ViewDescriptions/ComicsViewDescription.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"

namespace Saltwake::Game {
namespace {

void TellSections(void (SectionBase::*call)()) {
    // Iterates over a copy, so a section that changes the active list during its call does not
    // disturb the loop.
    const auto sections = ActiveSections::Sections();
    for (const auto& entry : sections) Log::Guarded([&] { (*entry.second.*call)(); });
}

} // namespace

void OneTimeEvent::Add(Action handler) {
    if (_wasRaised) handler();
    else _handlers.Add(std::move(handler));
}

void OneTimeEvent::Raise() {
    // The flag is set before the handlers run: one that is added by another handler is then called
    // at once, instead of joining a list that is about to be cleared.
    _wasRaised = true;
    Log::Guarded([this] { _handlers(); });
    _handlers.Clear();
}

Ref<IFuture> SequenceLoader::Load() {
    return FutureUtil::Coroutine(InnerLoad())->Run();
}

Ref<IFuture> SequenceLoader::WaitFinish() {
    return New<SequenceWaitFinishFuture>(*this)->Run();
}

Routine SequenceLoader::InnerLoad() {
    // Must come before the scene is loaded, because the player reads it in OnCreate to choose its
    // audio routing.
    SequenceMainComponent::SetInGame(true);
    TellSections(&SectionBase::Suspend);
    co_yield AssetManager::LoadAsset(_sceneBundle, /*scene=*/true)->Run();

    _mainComponent = FindPlayer();
    if (!_mainComponent) {
        Log::Error("The comic \"{}\" cannot be played: its scene did not load, or has no working player",
                   _sceneBundle);
        // A failed load takes the same way out as a closed comic; otherwise the sections would
        // stay suspended and WaitFinish would never complete.
        FutureUtil::Coroutine(InnerDrop())->Run();
        co_return;
    }
    _mainComponent->Closed.Add({this, &SequenceLoader::OnClosed});
    GEvent::Call(Loaded, New<Box<std::string>>(_sceneBundle));
}

// "Sequences/Prologue1" gives the scene name "Prologue1"; an address without a slash finds
// nothing. A player whose set-up failed is rejected, because it never raises Closed and the wait
// for it would not end.
SequenceMainComponent* SequenceLoader::FindPlayer() const {
    const size_t slash = _sceneBundle.find('/');
    const Scene* scene = slash == std::string::npos ? nullptr : Scenes::Find(_sceneBundle.substr(slash + 1));
    SequenceMainComponent* player = scene ? scene->FindComponent<SequenceMainComponent>() : nullptr;
    return player && player->CanBeClosed() ? player : nullptr;
}

void SequenceLoader::OnClosed() {
    Log::Guarded([this] { GEvent::Call(Closed, New<Box<std::string>>(_sceneBundle)); });
    _mainComponent->Closed.Remove({this, &SequenceLoader::OnClosed});
    FutureUtil::Coroutine(InnerDrop())->Run();
}

// Finished is raised before the release, so whoever waits for the comic does not wait for the
// unloading too. After a failed load there may be nothing to release, hence the check.
Routine SequenceLoader::InnerDrop() {
    TellSections(&SectionBase::Resume);
    SequenceSceneDisabler::ComicClosed();
    Finished.Raise();
    AssetManager::ResetReferenceCounterForAsset(_sceneBundle);
    if (!AssetManager::IsAssetLoaded(_sceneBundle)) co_return;
    co_yield AssetManager::ReleaseZeroReferencedAsset(_sceneBundle)->Run();
}

// The key is taken by value because the routine outlives the call that created it.
Routine PlayComicsBehindCurtain(std::string comicsKey) {
    SplashComponent& splash = SplashComponent::Instance();
    co_yield splash.CurtainScreen();
    Comics& comics = GlobalState::GetPlayer().GetChild<ComicsCollection>(BlEntityId::Comics)[comicsKey];
    const Ref<SequenceLoader> loader =
        New<SequenceLoader>(ViewBag::Get<ComicsViewDescription>(comics.Description()).Comics);
    co_yield loader->Load();
    splash.EnableCanvas(false);
    co_yield loader->WaitFinish();
    splash.EnableCanvas(true);
    co_yield splash.RevealScreen(0, /*disableCanvas=*/true);
}

Routine PlayMapPointComics() {
    Player& player = GlobalState::GetPlayer();
    const MapPoint* point = Player::GetCurrentMapPoint(player).Current();
    if (!point) co_return;
    auto& comics = player.GetChild<ComicsCollection>(BlEntityId::Comics);
    for (std::string key : ViewBag::Get<MapPointViewDescription>(point->Description()).Comics) {
        if (key.empty()) continue;
        // The prefix is seven characters long: "comics.intro" becomes "intro".
        if (key.starts_with("comics.")) key = key.substr(7);
        Comics& comic = comics[key];
        // Checked when the comic's turn comes, after the earlier ones have been closed, so what
        // they changed counts.
        if (comic.Description().ShowRequirement && !comic.Description().ShowRequirement->Check()) continue;
        const auto loader =
            New<SequenceLoader>(ViewBag::Get<ComicsViewDescription>(comic.Description()).Comics);
        co_yield loader->Load();
        SplashComponent::Instance().EnableCanvas(false);
        co_yield loader->WaitFinish();
        SplashComponent::Instance().EnableCanvas(true);
    }
}

void SequenceWaitFinishFuture::OnRun() {
    // The handler holds a reference to the future, which keeps it alive until Finished is raised;
    // Raise then drops the handler and with it the reference. If Finished was raised before, this
    // completes at once.
    _loader->Finished.Add([future = Ref(this)] { future->Complete(); });
}

} // namespace Saltwake::Game
