/*
 * Gives the hero one burst of velocity along its facing and then only watches for a reason to
 * stop. Each tick first offers the hero to a ladder or climbing wall, and then checks the time and
 * horizontal collisions. Finish chooses the next state, and the exit gives back what SetDashing
 * took on entry.
 */
#include "World/Game.World/Characters/Player/FsmStates/ChaseJumpState.h"

#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {

ChaseJumpState::ChaseJumpState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

// Stamina is looked at only once the grant holds.
void ChaseJumpState::TryToEnableState() {
    SetEnabled(IsGranted("airDash", DashNotAvailable) && HasStaminaForUse());
}

// ChaseJumpLeft is lowered without being tested, so whoever enters this state must know that a
// dash is left.
void ChaseJumpState::EnterState(Object* argument) {
    HeroController& controller = Controller();
    ConsumeStamina(UseStaminaCost());
    _counter = 0;
    _destroy = false;
    SendMessage("CreateChaseJumpEffect");
    SetTrigger(AnimationHash::ChaseJumpStart);
    SetDashing(true);
    controller.ResetDoubleJump();
    controller.Velocity =
        DirectionUtil::ToV2(View().GetDirection()) * controller.Description().ChaseJumpSpeed;
    --controller.ChaseJumpLeft;
    HeroControllerFsmState::EnterState(argument);
}

void ChaseJumpState::ExitState() {
    SendMessage("DestroyChaseJumpEffect");
    SetDashing(false);
    // Only a third of the speed carries over into what follows: a dash at 12 leaves 4.
    Controller().Velocity /= 3;
    HeroControllerFsmState::ExitState();
}

// Entry and exit both go through here, so the two stay mirror images. The two probe groups swap
// places, so that one is on while the other is off.
void ChaseJumpState::SetDashing(bool isDashing) {
    HeroController& controller = Controller();
    controller.IsDashing = controller.DisableGravity = controller.StopUpdateDirectionFlag = isDashing;
    SetProbesActive(RaycastGroupIdx::MarkPlatformCommon, !isDashing);
    SetProbesActive(RaycastGroupIdx::MarkPlatformChaseJump, isDashing);
    GetFsm().SetMaskBit(StopDecreaseSpeedFlag, isDashing);
}

void ChaseJumpState::OnTick() {
    _counter += LTime::DeltaTime();
    // A true result means that another state has taken over, so Finish must not run after it.
    if (EnterLadderAbove() || EnterClimbingWall()) return;
    if (_counter >= Controller().Description().ChaseJumpTime || Controller().HasHorizontalCollision) Finish();
}

// A wall comes first, but only if the player steers towards it and the wall state accepts;
// otherwise the hero lands or falls on. The exchange keeps a repeated call from ending the trail
// again.
void ChaseJumpState::Finish() {
    HeroController& controller = Controller();
    if (!std::exchange(_destroy, true)) SendMessage("DestroyChaseJumpEffect");
    if (controller.IsNearWall) {
        WallComponent* wall = controller.FindWall(controller.FacingSide(), false);
        if (wall && controller.PointsAhead() && SetState(HeroStateNames::Wall, wall)) return;
    }
    if (controller.IsNearGround) EnterRunOrIdle();
    else EnterJump(JumpState::PerformEmptyJump);
}

void ChaseJumpState::ProcessJumpButton() {
    if (Controller().DoubleJumpLeft >= 1) EnterJump(JumpState::PerformSecondJump);
}

void ChaseJumpState::PerformAttack() {
    EnterAirAttack();
}

} // namespace Saltwake::World
