/*
 * Plays one of two death clips while the body fades out, and then asks for a living hero. The
 * elapsed time in `_counter` drives both the fade and the request.
 */
#include "World/Game.World/Characters/Player/FsmStates/DeathState.h"

#include "Base/UnsavedRandom.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::World {

DeathState::DeathState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void DeathState::EnterState(Object* argument) {
    _current = UnsavedRandom::Value() > 0.5f ? AnimationHash::Death1 : AnimationHash::Death2;
    _counter = 0;
    SetVal(_current, true);
    View().GaussianStrokeEnable(false);
    View().DisableAllHitCollidersGroup();
    HeroControllerFsmState::EnterState(argument);
}

void DeathState::ExitState() {
    View().EnableHitColliderGroup(HitColliderGroupIdx::Common);
    // Undoes the dissolve.
    View().SetFade(1);
    SetVal(_current, false);
    HeroControllerFsmState::ExitState();
}

void DeathState::OnTick() {
    _counter += LTime::DeltaTime();
    Dissolve(_counter / DissolveTime);
    // A hero still falling after the 1 second stays dissolved and asks only once on the ground;
    // the event then repeats in each tick until the state is left.
    if (_counter >= DissolveTime && Controller().IsOnGround) GEvent::Call(HeroController::SwitchToLivingHero);
}

} // namespace Saltwake::World
