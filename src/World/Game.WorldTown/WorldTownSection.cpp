#include "World/Game.WorldTown/WorldTownSection.h"

#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Section/PlaySectionCover.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"
#include "World/Game.WorldLocation/PlaySections.h"
#include "World/Game.WorldTown/TownView.h"

namespace Saltwake::WorldTown {

WorldTownSection::WorldTownSection()
    : _sequenceSceneDisabler(New<SequenceSceneDisabler>(std::string(ContentName))) {}

void WorldTownSection::OnSectionStart() {
    FutureUtil::Coroutine(Init())->Run();
}

Routine WorldTownSection::Init() {
    co_yield FutureUtil::Coroutine(PlaySections::WaitForWorld(0.3f))->Run();
    co_yield PlaySections::LoadContent(Content, ContentName)->Run();
    PlaySections::RegisterPresentation(Canvas, SectionName::Town);
    co_yield FutureUtil::Coroutine(DownloadResources())->Run();

    WorldSection::CreateWorldLevelData();
    _townView = New<TownView>(*GlobalState::Context());
    co_yield _townView->Load();
    co_yield _townView->Create();

    SetInitialized(true);
    UIManager::Instance().ShowMainScreen(false);
    co_yield SplashComponent::Instance().RevealScreen(0.5f, /*disableCanvas=*/true);
}

Routine WorldTownSection::UnInit() {
    if (const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>()) level->IsDestroying = true;
    PlaySections::UnregisterPresentation(Canvas);
    if (const Ref<TownView> view = std::exchange(_townView, nullptr)) co_yield view->DropAsync();
    WorldSection::DestroyWorldLevelData();
    co_yield PlaySections::UnloadContent(Content, ContentName, Name())->Run();
}

void WorldTownSection::OnApplicationQuit() {
    if (const auto view = std::exchange(_townView, nullptr)) view->DropOnQuit();
}

void WorldTownSection::Suspend() {
    PlaySectionCover::Suspend(Initialized(), *_sequenceSceneDisabler);
    if (_townView) _townView->Suspend();
}

void WorldTownSection::Resume() {
    PlaySectionCover::Resume(Initialized(), *_sequenceSceneDisabler);
    if (_townView) _townView->Resume();
}

} // namespace Saltwake::WorldTown
