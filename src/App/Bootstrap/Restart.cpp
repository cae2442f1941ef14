#include "App/Bootstrap/Restart.h"

#include "App/Bootstrap/AuthPart.h"
#include "App/Bootstrap/ReloadablePart.h"
#include "App/Bootstrap/Steps.h"
#include "App/Game.Start/StartSection.h"
#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Scene.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Common/Splash/SplashScreenComponent.h"
#include "Shell/Game/Futures/EngineAsyncOperationFuture.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Sections/SectionSwitcher.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/Services/Analytics/AnalyticsService.h"
#include "Shell/Game/Services/Communication/CommunicationService.h"

namespace Saltwake::Bootstrap {
namespace {

constexpr float PollSeconds = 0.3f;
/// How long a restart may wait for the server before the boot screen says so.
constexpr float BootScreenDelaySeconds = 0.5f;

ApplicationStatic<bool> isRestarting;

/// Enters the start section. The restart has left nothing to curtain or to exit.
class ReloadTransition final : public ISectionTransition {
public:
    Routine CurtainScreen() override { co_return; }
    Routine ExitPrevSection() override { co_return; }
    Routine EnterNextSection() override {
        const std::string name = EnumName(SectionName::Start);
        co_yield New<EngineAsyncOperationFuture>(Ref<Operation>(Scenes::LoadAsync(name)))->Run();
        Scenes::SetActive(Deref(Scenes::Find(name)));
    }
};

/// The start section or a play section.
SectionBase* FindFrontSection() {
    for (const auto& [name, section] : ActiveSections::Sections()) {
        if (name != SectionName::World) return section;
    }
    return nullptr;
}

Routine DropSections() {
    while (!ActiveSections::AreAllInitialized()) co_yield FutureUtil::Wait(PollSeconds)->Run();
    if (SectionBase* front = FindFrontSection()) co_yield front->DropAsync();
    if (SectionBase* world = ActiveSections::FindSection(SectionName::World)) co_yield world->DropAsync();
}

/// A server that is slow to answer would leave the screen black: after a moment the boot's emblem comes up,
/// as at the first start, until the start section takes it away again.
Routine ShowTheBootScreenWhileTheServerIsAwaited() {
    co_yield FutureUtil::Wait(BootScreenDelaySeconds)->Run();
    if (GlobalState::Initialized()) co_return;
    StartSection::ActivateSpecialCamera(true);
    SplashScreenComponent::Instance().Show();
}

Routine RestartCoroutine() {
    // A section that is on its way starts only while the game counts as initialised, so it is let in first.
    while (SectionSwitcher::IsSwitching() || ActiveSections::Sections().empty()) {
        co_yield FutureUtil::Wait(PollSeconds)->Run();
    }
    GlobalState::SetInitialized(false);
    co_yield RunStep(DropSections());
    // A comic that was playing has switched the game's loops off, and the sections that would have switched
    // them on again when it closed are gone: the start screen would wait for a tap that nothing checks.
    SequenceSceneDisabler::EnableGame();

    Locator::Resolve<AnalyticsService>()->Detach();
    co_yield Locator::Resolve<CommunicationService>()->FlushAll();
    Locator::Unregister(MainContainer, /*destroy=*/true);
    EngineLoopManager::MarkLocalSessionAsDestroyed();
    EngineLoopManager::CreateNewLocalSessionIfDestroyed();
    GlobalState::Context()->Destroy();
    GlobalState::SetContext(nullptr);
    // A section that was dropped before it could open the curtain would leave that over the start screen.
    if (!SplashComponent::Instance().CanvasDisabled()) SplashComponent::Instance().RevealScreen();
    FutureUtil::Coroutine(ShowTheBootScreenWhileTheServerIsAwaited())->Run();

    co_yield Locale::Initialize()->Run();
    co_yield RunStep(AuthPart());
    co_yield RunStep(ReloadablePartCoroutine());
    GlobalState::SetInitialized(true);
    *isRestarting = false;
    SectionSwitcher::Switch(New<ReloadTransition>());
}

} // namespace

void Restart() {
    if (!std::exchange(*isRestarting, true)) RunStep(RestartCoroutine());
}

} // namespace Saltwake::Bootstrap
