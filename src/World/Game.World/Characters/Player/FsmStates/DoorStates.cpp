/*
 * Holds the hero out of the player's control while a door clip plays. EnterState stops the hero,
 * disables control and sets the clip's flag; OnTick asks for Idle once that flag is clear.
 */
#include "World/Game.World/Characters/Player/FsmStates/DoorStates.h"

#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"

namespace Saltwake::World {

DoorStateBase::DoorStateBase(int name, int flag, HeroController& controller, bool enabled,
                             const RawNode& settings)
    : HeroControllerFsmState(name, controller, enabled, settings), _flag(flag) {}

void DoorStateBase::EnterState(Object* argument) {
    Controller().MoveVector = Controller().Velocity = {0, 0};
    Controller().IncDisableControlCause(DisableControlCauseEnum::WalkThroughTheDoor);
    SetVal(_flag, true);
    HeroControllerFsmState::EnterState(argument);
}

void DoorStateBase::ExitState() {
    // Takes back the cause added by EnterState; the two must stay paired, or control would remain
    // disabled.
    Controller().DecDisableControlCause(DisableControlCauseEnum::WalkThroughTheDoor);
    SetVal(_flag, false);
    HeroControllerFsmState::ExitState();
}

void DoorStateBase::OnTick() {
    if (!GetVal(_flag)) SetState(HeroStateNames::Idle);
}

} // namespace Saltwake::World
