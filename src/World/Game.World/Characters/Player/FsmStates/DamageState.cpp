/*
 * Plays one of two flinch clips and keeps the hero marked as damaged until the state is left.
 * EnterState picks the clip, OnTick waits for its flag to clear, and then the held input decides
 * which state follows.
 */
#include "World/Game.World/Characters/Player/FsmStates/DamageState.h"

#include "Base/UnsavedRandom.h"

namespace Saltwake::World {

DamageState::DamageState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void DamageState::EnterState(Object* argument) {
    // In the air the first clip is certain; on the ground a draw of 0.7 gives the first and 0.3
    // the second.
    const bool playsFirst = UnsavedRandom::Value() > 0.5f || !Controller().IsOnGround;
    _current = playsFirst ? AnimationHash::Damage1 : AnimationHash::Damage2;
    Controller().IsDamaged = true;
    SetVal(_current, true);
    HeroControllerFsmState::EnterState(argument);
}

void DamageState::ExitState() {
    SetVal(_current, false);
    Controller().IsDamaged = false;
    HeroControllerFsmState::ExitState();
}

void DamageState::OnTick() {
    if (GetVal(_current)) return;
    const HeroController& controller = Controller();
    int next = HeroStateNames::Idle;
    if (controller.IsSlidePressing) next = HeroStateNames::BlockSelector;
    else if (controller.PointsSideways()) next = HeroStateNames::Run;
    else if (controller.PointsDown()) next = HeroStateNames::Sit;
    // The machine may refuse the chosen state, so Idle is the fallback.
    if (!SetState(next)) SetState(HeroStateNames::Idle);
}

} // namespace Saltwake::World
