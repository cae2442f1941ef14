#include "World/Game.WorldLocation/WorldLocationSection.h"

#include "Model/Game.Models/Enemies/Enemy.h"
#include "Model/Game.Models/Player.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceLoader.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Section/PlaySectionCover.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"
#include "World/Game.WorldLocation/LocationView.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldLocation {

WorldLocationSection::WorldLocationSection()
    : _sequenceSceneDisabler(New<SequenceSceneDisabler>(std::string(ContentName))) {}

void WorldLocationSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldLocationSection::Init() {
    co_yield FutureUtil::Coroutine(PlaySections::WaitForWorld(0.2f))->Run();
    co_yield PlaySections::LoadContent(Content, ContentName)->Run();
    PlaySections::RegisterPresentation(Canvas, SectionName::Location);
    co_yield FutureUtil::Coroutine(PlayMapPointComics())->Run();
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();

    WorldSection::CreateWorldLevelData();
    _locationView = New<LocationView>(*GlobalState::Context());
    co_yield _locationView->Load();
    co_yield _locationView->Create();

    SetInitialized(true);
    UIManager::Instance().ShowMainScreen(false);
    co_yield SplashComponent::Instance().RevealScreen(0, /*disableCanvas=*/true);
}

Routine WorldLocationSection::UnInit() {
    if (const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>()) level->IsDestroying = true;
    PlaySections::UnregisterPresentation(Canvas);
    if (const Ref<LocationView> view = std::exchange(_locationView, nullptr)) co_yield view->DropAsync();

    GlobalState::GetPlayer().GetChild<EnemyCollection>(BlEntityId::Enemies).CleanSummonedEnemies();
    WorldSection::DestroyWorldLevelData();
    co_yield PlaySections::UnloadContent(Content, ContentName, Name())->Run();
}

void WorldLocationSection::OnApplicationQuit() {
    if (const auto view = std::exchange(_locationView, nullptr)) view->DropOnQuit();
}

void WorldLocationSection::Suspend() {
    PlaySectionCover::Suspend(Initialized(), *_sequenceSceneDisabler);
    if (_locationView) _locationView->Suspend();
}

void WorldLocationSection::Resume() {
    PlaySectionCover::Resume(Initialized(), *_sequenceSceneDisabler);
    if (_locationView) _locationView->Resume();
}

} // namespace Saltwake::WorldLocation
