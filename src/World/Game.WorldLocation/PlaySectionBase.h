#pragma once

#include "Runtime/SharedUtils/Services/Locator.h"
#include "Shell/Game/Common/GlobalState.h"
#include "Shell/Game/Common/Splash/SplashComponent.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/Section/PlaySectionCover.h"
#include "World/Game.World/WorldLevelData.h"
#include "World/Game.World/WorldSection.h"
#include "World/Game.WorldLocation/Library.h"
#include "World/Game.WorldLocation/PlaySections.h"

namespace Saltwake::WorldLocation {

/// What the location, the town and the world dungeon share around the one view that each builds of its level:
/// the view built behind the curtain and dropped on the way out, the cover of another section, and the end of
/// the program. `TView` is made from the context, and has `Load`, `Create`, `DropAsync`, `Suspend`, `Resume`
/// and `DropOnQuit`.
///
/// Each section's header declares its instantiation `extern` and its source file makes it, so that only that
/// file needs the whole view.
template <class TView>
class PlaySectionBase : public SectionBase {
public:
    void Suspend() override;
    void Resume() override;
    /// Drops the view, so that nothing of the level outlives the program.
    void OnApplicationQuit() override;

    TView* View() const { return _view.Get(); }

protected:
    /// `sequences` names the scene whose cut-scene objects a cover switches off; `canvas` the section's
    /// canvas.
    PlaySectionBase(std::string sequences, std::string_view canvas);

    /// The level's data and the view, loaded and built; then the section is ready, with the HUD, and the
    /// curtain rises after `revealDelay` seconds.
    Routine BuildView(float revealDelay);
    /// The first steps out: the level marks itself as going, the canvas is let go and the view is dropped.
    Routine DropView();

private:
    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    std::string_view _canvas;
    Ref<TView> _view;
};

template <class TView>
PlaySectionBase<TView>::PlaySectionBase(std::string sequences, std::string_view canvas)
    : _sequenceSceneDisabler(New<SequenceSceneDisabler>(std::move(sequences))), _canvas(canvas) {}

template <class TView>
Routine PlaySectionBase<TView>::BuildView(float revealDelay) {
    WorldSection::CreateWorldLevelData();
    _view = New<TView>(*GlobalState::Context());
    co_yield _view->Load();
    co_yield _view->Create();

    SetInitialized(true);
    UIManager::Instance().ShowMainScreen(false);
    co_yield SplashComponent::Instance().RevealScreen(revealDelay, /*disableCanvas=*/true);
}

template <class TView>
Routine PlaySectionBase<TView>::DropView() {
    if (const Ref<WorldLevelData> level = Locator::Resolve<WorldLevelData>()) level->IsDestroying = true;
    PlaySections::UnregisterPresentation(_canvas);
    if (const Ref<TView> view = std::exchange(_view, nullptr)) co_yield view->DropAsync();
}

template <class TView>
void PlaySectionBase<TView>::OnApplicationQuit() {
    if (const Ref<TView> view = std::exchange(_view, nullptr)) view->DropOnQuit();
}

template <class TView>
void PlaySectionBase<TView>::Suspend() {
    PlaySectionCover::Suspend(Initialized(), *_sequenceSceneDisabler);
    if (_view) _view->Suspend();
}

template <class TView>
void PlaySectionBase<TView>::Resume() {
    PlaySectionCover::Resume(Initialized(), *_sequenceSceneDisabler);
    if (_view) _view->Resume();
}

} // namespace Saltwake::WorldLocation
