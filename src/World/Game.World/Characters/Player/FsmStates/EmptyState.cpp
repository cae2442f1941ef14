/*
 * Holds the Idle animation flag for as long as the state lasts and handles no input or tick of its
 * own, so it never asks for another state.
 */
#include "World/Game.World/Characters/Player/FsmStates/EmptyState.h"

namespace Saltwake::World {

EmptyState::EmptyState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void EmptyState::EnterState(Object* argument) {
    SetVal(AnimationHash::Idle, true);
    HeroControllerFsmState::EnterState(argument);
}

void EmptyState::ExitState() {
    SetVal(AnimationHash::Idle, false);
    HeroControllerFsmState::ExitState();
}

} // namespace Saltwake::World
