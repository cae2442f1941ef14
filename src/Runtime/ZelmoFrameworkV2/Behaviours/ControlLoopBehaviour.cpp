/*
 * Guards each hook with a flag that is flipped before the hook is called, so a repeated or
 * re-entrant call finds the new state and does nothing.
 */
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"

namespace Saltwake::Zelmo {

ControlLoopBehaviour::ControlLoopBehaviour() {
    SetCallActions(false);
}

void ControlLoopBehaviour::Initialize() {
    if (!_isInitialized && Alive()) {
        _isInitialized = true;
        OnInitialize();
    }
}

void ControlLoopBehaviour::UnInitialize() {
    if (_isInitialized && Alive()) {
        _isInitialized = false;
        ControlLoopBehaviour::Pause();
        OnUnInitialize();
    }
}

void ControlLoopBehaviour::Pause() {
    if (CallActions() && Alive()) {
        SetCallActions(false);
        OnPause();
    }
}

void ControlLoopBehaviour::Play() {
    if (!CallActions() && Alive()) {
        SetCallActions(true);
        OnPlay();
    }
}

void ControlLoopBehaviour::SetAlive() {
    LoopBehaviour::SetAlive();
    // The base sets this flag to true, so the order matters; OnPause is not called.
    SetCallActions(false);
}

void ControlLoopBehaviour::OnDrop() {
    UnInitialize();
    LoopBehaviour::OnDrop();
}

void ControlLoopTransit::OnDrop() {
    // Goes first, since un-initialising still raises Paused and UnInitialized.
    ControlLoopBehaviour::OnDrop();
    for (Signal<>* signal : {&Initialized, &UnInitialized, &Paused, &Played}) {
        signal->Clear();
    }
}

} // namespace Saltwake::Zelmo
