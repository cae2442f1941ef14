#include "World/Game.WorldDungeon/WorldDungeonSection.h"

#include "Engine/Scene/Scene.h"
#include "Runtime/AssetsManagement/AssetManager.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Section/PlaySectionCover.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"
#include "World/Game.WorldDungeon/WorldDungeonView.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldDungeon {

WorldDungeonSection::WorldDungeonSection()
    : _sequenceSceneDisabler(New<SequenceSceneDisabler>(std::string(EnumName(SectionName::WorldDungeon)))) {}

void WorldDungeonSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldDungeonSection::Init() {
    co_yield FutureUtil::Coroutine(PlaySections::WaitForWorld(0.3f))->Run();
    PlaySections::RegisterPresentation(Canvas, SectionName::WorldDungeon);
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();

    WorldSection::CreateWorldLevelData();
    _worldDungeonView = New<WorldDungeonView>(*GlobalState::Context());
    co_yield _worldDungeonView->Load();
    co_yield _worldDungeonView->Create();

    SetInitialized(true);
    UIManager::Instance().ShowMainScreen(false);
    co_yield SplashComponent::Instance().RevealScreen(0, /*disableCanvas=*/true);
}

Routine WorldDungeonSection::UnInit() {
    if (const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>()) level->IsDestroying = true;
    PlaySections::UnregisterPresentation(Canvas);
    if (const Ref<WorldDungeonView> view = std::exchange(_worldDungeonView, nullptr))
        co_yield view->DropAsync();
    WorldSection::DestroyWorldLevelData();
    co_yield AssetManager::ReleaseAllZeroReferencedAssets()->Run();
    co_yield New<EngineAsyncOperationFuture>(Scenes::UnloadAsync(EnumName(Name())))->Run();
}

void WorldDungeonSection::OnApplicationQuit() {
    if (const auto view = std::exchange(_worldDungeonView, nullptr)) view->DropOnQuit();
}

void WorldDungeonSection::Suspend() {
    PlaySectionCover::Suspend(Initialized(), *_sequenceSceneDisabler);
    if (_worldDungeonView) _worldDungeonView->Suspend();
}

void WorldDungeonSection::Resume() {
    PlaySectionCover::Resume(Initialized(), *_sequenceSceneDisabler);
    if (_worldDungeonView) _worldDungeonView->Resume();
}

} // namespace Saltwake::WorldDungeon
