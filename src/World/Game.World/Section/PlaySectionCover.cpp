/*
 * Puts away and brings back the main screen, the common UI and the cut-scene objects around a
 * cover, in two functions that mirror each other step for step.
 */
#include "World/Game.World/Section/PlaySectionCover.h"

#include "Shell/Game/Sequences/SequenceSceneDisabler.h"
#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Hud/UIActivityController.h"

namespace Saltwake::World::PlaySectionCover {

void Suspend(bool initialized, SequenceSceneDisabler& sequences) {
    // Of the three steps only this one depends on readiness.
    if (initialized) UIManager::Instance().HideMainScreen(false);
    UIActivityController::ActivateCommonUI(false);
    sequences.Disable();
}

void Resume(bool initialized, SequenceSceneDisabler& sequences) {
    if (initialized) UIManager::Instance().ShowMainScreen(false);
    UIActivityController::ActivateCommonUI(true);
    sequences.Enable();
}

} // namespace Saltwake::World::PlaySectionCover
