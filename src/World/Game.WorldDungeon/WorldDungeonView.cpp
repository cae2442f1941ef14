#include "World/Game.WorldDungeon/WorldDungeonView.h"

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
#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/ViewDescriptions/MapPointViewDescription.h"
#include "Shell/Game/ViewDescriptions/ViewBag.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldDungeon {

WorldDungeonView::WorldDungeonView(IContext& context) {
    Player& player = static_cast<Player&>(context);
    auto& currentMapPoint = player.GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    _currentMapPoint = &currentMapPoint;
    _sceneBundle =
        ViewBag::Get<MapPointViewDescription>(Deref(currentMapPoint.Current()).Description()).Prefab;
    _heroParty = New<HeroPartyView>(player.GetChild<CurrentHeroParty>(BlEntityId::CurrentParty));
    _worldLevelData = Locator::Resolve<WorldLevelData>();
}

Ref<IFuture> WorldDungeonView::Load() {
    const auto loads = New<CompositeFuture>();
    loads->AddFuture(AssetManager::LoadAsset(_sceneBundle, /*scene=*/true));
    loads->AddFuture(_heroParty->Load());
    return loads->Run();
}

Ref<IFuture> WorldDungeonView::Create() {
    return FutureUtil::Coroutine(InnerCreate())->Run();
}

Routine WorldDungeonView::InnerCreate() {
    _worldLevelData->HeroParty = _heroParty;
    const std::string sceneName = PlaySections::SceneNameOf(_sceneBundle);
    _sequenceSceneDisabler = New<SequenceSceneDisabler>(sceneName);
    _heroParty->Create(PlaySections::StartPoint(sceneName).Position(), /*updateCamera=*/true);
    while (!_heroParty->IsReady()) co_yield FutureUtil::Wait(0.2f)->Run();
    UIManager::Instance().ShowMainScreen(false);
}

void WorldDungeonView::Suspend() {
    if (_sequenceSceneDisabler) _sequenceSceneDisabler->Disable();
}

void WorldDungeonView::Resume() {
    if (_sequenceSceneDisabler) _sequenceSceneDisabler->Enable();
}

Ref<IFuture> WorldDungeonView::DropAsync() {
    return FutureUtil::Coroutine(InnerDropAsync())->Run();
}

Routine WorldDungeonView::InnerDropAsync() {
    const Ref<WorldDungeonView> self = this;
    AssetManager::ResetReferenceCounterForAsset(_sceneBundle);
    co_yield AssetManager::ReleaseZeroReferencedAsset(_sceneBundle)->Run();
    _canBeDropped = true;
    _heroParty->Drop();
    Drop();
}

void WorldDungeonView::DropOnQuit() {
    _canBeDropped = true;
    _heroParty->Drop();
    Drop();
}

void WorldDungeonView::OnDrop() {
    if (!_canBeDropped) throw InvalidOperationError("Needs to use DropAsync()");
    LoopBehaviour::OnDrop();
}

} // namespace Saltwake::WorldDungeon
