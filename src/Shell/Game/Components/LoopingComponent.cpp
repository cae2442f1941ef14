/*
 * Runs a component's loop calls through one shared transit, which plays while the component is
 * enabled and is dropped with it.
 */
#include "Shell/Game/Components/LoopingComponent.h"

#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"

namespace Saltwake::Game {

void LoopingComponent::LoopOn(int loop, Action action) {
    if (!_loopTransit) _loopTransit = New<ControlLoopTransit>();
    _loopTransit->LoopOn(loop, std::move(action));
    // If the component is disabled at this point, the calls wait for OnEnable to play the transit.
    if (IsActiveAndEnabled()) _loopTransit->Play();
}

void LoopingComponent::Sleep() {
    if (_loopTransit) _loopTransit->Pause();
}

void LoopingComponent::OnEnable() {
    if (_loopTransit) _loopTransit->Play();
}

void LoopingComponent::OnDisable() {
    if (_loopTransit) _loopTransit->Pause();
}

void LoopingComponent::OnComponentDestroy() {
    if (const auto transit = std::exchange(_loopTransit, nullptr)) transit->Drop();
}

} // namespace Saltwake::Game
