/*
 * Carries a section from its scene's opening to its removal. OnStart and OnUpdate both poll for
 * readiness, and the first success registers the section and hands over to OnSectionStart.
 * DropAsync runs the derived UnInit and then undoes the registration and the flags.
 */
#include "Shell/Game/Sections/SectionBase.h"

#include "Engine/Assets/Operation.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Config/Config.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Futures/FutureUtil.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "Shell/Game/Services/ResourcesDownloaderService.h"

namespace Saltwake::Game {

SectionBase::SectionBase() = default;
SectionBase::~SectionBase() = default;

// The wait is driven by the engine's own hooks, because the frame loops are run from the scene "Main".

void SectionBase::OnStart() {
    // Only a section that finds no "Main" opens the permanent scenes; otherwise the list stays
    // empty and readiness rests on GlobalState alone.
    if (!Scenes::Find("Main")) _permanentScenes = {Scenes::LoadAsync("Main"), Scenes::LoadAsync("Constants")};
    _isWaiting = true;
    StartIfReady();
}

void SectionBase::OnUpdate() {
    StartIfReady();
}

bool SectionBase::IsApplicationReady() const {
    for (const Operation* load : _permanentScenes) {
        if (!load->IsDone() || !GlobalState::CrucialInitialized()) return false;
    }
    return GlobalState::Initialized();
}

void SectionBase::StartIfReady() {
    if (!_isWaiting || !IsApplicationReady()) return;
    // Cleared first, so that later updates cannot register and start the section again.
    _isWaiting = false;
    _permanentScenes.clear();
    ActiveSections::AddSection(Name(), *this);
    OnSectionStart();
}

Ref<IFuture> SectionBase::DropAsync() {
    _deInitializing = true;
    // The captured reference keeps the section alive while UnInit unloads its scene. The listener
    // is set for both outcomes, so a failed tear-down leaves the register too.
    const auto leave = [self = Ref(this)] {
        ActiveSections::RemoveSection(self->Name());
        self->_deInitializing = false;
        self->_initialized = false;
    };
    return FutureUtil::Coroutine(UnInit())->AddListener(FutureCompletionState::Both, leave)->Run();
}

Routine SectionBase::DownloadResources() {
    if (Config::AddressablePathsType() != "Remote") co_return;
    const auto downloader = Locator::Resolve<ResourcesDownloaderService>();
    co_yield FutureUtil::Coroutine(downloader->DownloadRequiredMissingResources())->Run();
    // Run without co_yield, so the routine ends while this download goes on.
    FutureUtil::Coroutine(downloader->DownloadBackLoadingMissingResources())->Run();
}

} // namespace Saltwake::Game
