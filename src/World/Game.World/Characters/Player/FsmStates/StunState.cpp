/*
 * Takes control from the player on entry, asks the controller on each tick whether the stun still
 * holds, and once it does not, leaves for a crouch, a run or idling as the input suggests.
 */
#include "World/Game.World/Characters/Player/FsmStates/StunState.h"

#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"

namespace Saltwake::World {

StunState::StunState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void StunState::EnterState(Object* argument) {
    SetTrigger(AnimationHash::Stun);
    // Paired with the decrease in ExitState, so that each way out of the state gives control back,
    // not just the one in OnTick.
    Controller().IncDisableControlCause(DisableControlCauseEnum::Stunned);
    HeroControllerFsmState::EnterState(argument);
}

void StunState::ExitState() {
    Controller().DecDisableControlCause(DisableControlCauseEnum::Stunned);
    HeroControllerFsmState::ExitState();
}

void StunState::OnTick() {
    if (Controller().IsStunned()) return;
    if (Controller().PointsDown()) EnterCrouched();
    else EnterRunOrIdle();
}

} // namespace Saltwake::World
