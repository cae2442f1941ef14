/*
 * Turns input into movement over a climbable surface while the animation lags a little behind it.
 * PerformMovement sets the velocity at once but shows a direction only when it has held, and
 * CancelMovement starts a timer that brings the pose to rest. The timer only leaves a mark, which
 * OnTick acts upon. Stepping off at the bottom sets _wallOut, after which movement input is
 * ignored until the clip ends.
 */
#include "World/Game.World/Characters/Player/FsmStates/ClimbingWallState.h"

#include "Engine/Animation/Animator.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Runtime/ZelmoFrameworkV2/Timers/TimerUtil.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {
namespace {

/// Along each axis.
constexpr float ClimbSpeed = 2;
/// The animation follows the input only once that has held for so many seconds, so that it does not flicker.
constexpr float SettleTime = 0.1f;

} // namespace

ClimbingWallState::ClimbingWallState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void ClimbingWallState::TryToEnableState() {
    SetEnabled(IsGranted("climbingWall", ClimbingWallNotAvailable));
}

void ClimbingWallState::EnterState(Object* argument) {
    HeroController& controller = Controller();
    SendMessage("CreateEnterCwEffect");
    controller.RestoreChaseJump();
    _moving = false;
    _counter = 0;
    _lastMoving = controller.Velocity = {0, 0};
    // The direction is forced before the flag below stops further updates of it.
    controller.UpdateDirectionForce({1, 0});
    controller.DisableGravity = controller.StopUpdateDirectionFlag = true;
    SetTrigger(AnimationHash::ClimbingWallIn);
    HeroControllerFsmState::EnterState(argument);
}

// The timer calls back into this state, so it must be dropped before the state is left. Entry does
// not clear _wallOut and _reset, and relies on this.
void ClimbingWallState::ExitState() {
    SendMessage("CreateExitCwEffect");
    SendMessage("DestroyClimbingWallEffect");
    SendMessage("DestroyStartMovingCwEffect");
    DropTimer();
    _wallOut = _reset = false;
    SetVal(AnimationHash::ClimbingWallOut, false);
    ShowDirection({0, 0});
    Controller().DisableGravity = Controller().StopUpdateDirectionFlag = false;
    HeroControllerFsmState::ExitState();
}

// Death goes before all else, then the step off the wall, and the rest pose comes last.
void ClimbingWallState::OnTick() {
    if (IsHeroDead()) {
        Controller().UpdateDirectionForce();
        SetState(HeroStateNames::Damage);
    } else if (_wallOut) {
        if (!GetVal(AnimationHash::ClimbingWallOut)) EnterRunOrIdle();
    } else if (std::exchange(_reset, false)) {
        GetAnimator().Play(BlendTreeState);
        SendMessage("DestroyClimbingWallEffect");
        _moving = false;
    }
}

void ClimbingWallState::PerformMovement() {
    if (_wallOut) return;
    HeroController& controller = Controller();
    // New input calls off a rest that is still pending, so a pause shorter than SettleTime does
    // not restart the effects.
    DropTimer();
    if (controller.PointsDown() && controller.IsOnGround) {
        SetVal(AnimationHash::ClimbingWallOut, true);
        _wallOut = true;
        return;
    }
    const Vector2 direction = OpenDirection();
    // The axes are not normalised: a diagonal of (1, 1) gives (2, 2), which is faster than a
    // straight climb.
    controller.Velocity = ClimbSpeed * direction;
    if (!_moving && direction != Vector2(0, 0)) {
        _moving = true;
        SendMessage("CreateClimbingWallEffect");
        SendMessage("CreateStartMovingCwEffect");
    }
    // A change of direction starts the count again from 0. At 0.03 s a tick, the fourth tick in
    // the same direction reaches 0.12 and shows it.
    _counter = direction == _lastMoving ? _counter + LTime::DeltaTime() : 0;
    if (_counter >= SettleTime) ShowDirection(direction);
    _lastMoving = direction;
}

// Probes each axis on its own, so the hero slides along an edge instead of stopping. Input (-0.7,
// 0.4) with no wall to the left gives (0, 1): the strength of the input is lost, only its sign
// counts.
Vector2 ClimbingWallState::OpenDirection() const {
    const auto along = [&](float input, RaycastSide negative, RaycastSide positive) {
        const bool isOpen = input != 0 && Controller().CheckCollisionsWith<ClimbingWallComponent>(
                                              RaycastGroupIdx::ClimbingWallCheck,
                                              LayerUtil::GetLayerMask(GameLayers::LevelComponent),
                                              {input < 0 ? negative : positive});
        return isOpen ? Math::Sign(input) : 0;
    };
    using enum RaycastSide;
    return {along(Controller().MoveVector.x, Left, Right), along(Controller().MoveVector.y, Down, Up)};
}

void ClimbingWallState::ShowDirection(Vector2 direction) {
    SetVal(AnimationHash::ClimbingWallMoveX, direction.x);
    SetVal(AnimationHash::ClimbingWallMoveY, direction.y);
}

// The hero stops at once, but the animation rests only after SettleTime. The old timer is dropped
// first so that a single one is pending.
void ClimbingWallState::CancelMovement() {
    Controller().Velocity = {0, 0};
    DropTimer();
    SendMessage("DestroyStartMovingCwEffect");
    _timer = TimerUtil::Create(Loops::Timer, SettleTime, {this, &ClimbingWallState::OnRested}, /*once=*/true,
                               true);
}

void ClimbingWallState::OnRested() {
    _reset = true;
    ShowDirection({0, 0});
    // The timer runs once and has now fired, so it is forgotten and DropTimer will not drop it
    // again.
    _timer = nullptr;
}

void ClimbingWallState::DropTimer() {
    if (_timer) std::exchange(_timer, nullptr)->Drop();
}

// Holding down makes the button do nothing here. Otherwise the direction is updated by force
// before the jump, since ordinary updates are still stopped.
void ClimbingWallState::ProcessJumpButton() {
    if (Controller().PointsDown()) return;
    Controller().UpdateDirectionForce();
    SetState(HeroStateNames::Jump);
}

} // namespace Saltwake::World
