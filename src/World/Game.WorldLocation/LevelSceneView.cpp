/*
 * Builds the shared part of a level without combat: it takes the scene's address from the current
 * map point's view description, then loads that scene together with the hero party. Control runs
 * from the constructor through `Load` to `PrepareLevel` and `PlaceParty`, which look up things by
 * the scene's name and so come after the load. The party is shared with the rest of the world
 * through `WorldLevelData`. Both ways out set `_canBeDropped` before `Drop`, because `OnDrop`
 * throws without it.
 */
#include "World/Game.WorldLocation/LevelSceneView.h"

#include "Base/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/Futures/CompositeFuture.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldLocation {

LevelSceneView::LevelSceneView(IContext& context) {
    Player& player = static_cast<Player&>(context);
    auto& currentMapPoint = player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    _currentMapPoint = &currentMapPoint;
    _sceneBundle =
        ViewBag::Get<MapPointViewDescription>(Deref(currentMapPoint.Current()).Description()).Prefab;
    _heroParty = New<HeroPartyView>(player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty));
    _worldLevelData = Locator::Resolve<WorldLevelData>();
}

Ref<IFuture> LevelSceneView::Load() {
    const auto loads = New<CompositeFuture>();
    loads->AddFuture(AssetManager::LoadAsset(_sceneBundle, /*scene=*/true));
    loads->AddFuture(_heroParty->Load());
    return loads->Run();
}

std::string LevelSceneView::SceneName() const {
    return PlaySections::SceneNameOf(_sceneBundle);
}

void LevelSceneView::PrepareLevel() {
    _worldLevelData->HeroParty = _heroParty;
    _sequenceSceneDisabler = New<SequenceSceneDisabler>(SceneName());
}

// The scene has to be loaded by now, since `StartPoint` searches it by name and throws when it
// finds no place. The routine then polls every 0.2 seconds until the party reports ready.
Routine LevelSceneView::PlaceParty() {
    _heroParty->Create(PlaySections::StartPoint(SceneName()).Position(), /*updateCamera=*/true);
    while (!_heroParty->IsReady()) co_yield FutureUtil::Wait(0.2f)->Run();
}

void LevelSceneView::Suspend() {
    // The disabler is null until `PrepareLevel` has run, so an earlier call does nothing.
    if (_sequenceSceneDisabler) _sequenceSceneDisabler->Disable();
}

void LevelSceneView::Resume() {
    if (_sequenceSceneDisabler) _sequenceSceneDisabler->Enable();
}

Ref<IFuture> LevelSceneView::DropAsync() {
    return FutureUtil::Coroutine(InnerDropAsync())->Run();
}

Routine LevelSceneView::InnerDropAsync() {
    // Keeps the view alive across the wait below, even if the caller has already let go of its own
    // reference.
    const Ref<LevelSceneView> self = this;
    AssetManager::ResetReferenceCounterForAsset(_sceneBundle);
    co_yield AssetManager::ReleaseZeroReferencedAsset(_sceneBundle)->Run();
    _canBeDropped = true;
    _heroParty->Drop();
    Drop();
}

void LevelSceneView::DropOnQuit() {
    _canBeDropped = true;
    _heroParty->Drop();
    Drop();
}

void LevelSceneView::OnDrop() {
    if (!_canBeDropped) throw InvalidOperationError("Needs to use DropAsync()");
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::WorldLocation
