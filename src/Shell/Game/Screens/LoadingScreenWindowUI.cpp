/*
 * Shows the progress of a semaphore on the loading screen. Follow stores it and starts the
 * per-frame Update, and CompleteProgress ends this with a full bar.
 */
#include "Shell/Game/Screens/LoadingScreenWindowUI.h"

#include "Engine/Scene/Fields.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::Game {

void LoadingScreenWindowUIView::Describe(Fields& fields) {
    fields.Required("ProgressLine", ProgressLine);
    fields.Required("Percentage", Percentage);
}

void LoadingScreenWindowUI::OnInitialize() {
    UIObject::OnInitialize();
    ShowProgress(0);
}

void LoadingScreenWindowUI::Follow(Ref<SemaphoreFuture> semaphore) {
    _progress = LoadingProgress(std::move(semaphore));
    // A restart may have taken it off the loop since the last time.
    LoopOffAll();
    LoopOn(Loops::Update, {this, &LoadingScreenWindowUI::Update});
    Play();
}

void LoadingScreenWindowUI::CompleteProgress() {
    Pause();
    ShowProgress(1);
    // Lets go of the semaphore. Until the next Follow the fraction is 1.
    _progress = {};
}

void LoadingScreenWindowUI::ShowProgress(float fraction) {
    LoadingProgress::Show(fraction, *View().ProgressLine, *View().Percentage);
}

} // namespace Saltwake::Game
