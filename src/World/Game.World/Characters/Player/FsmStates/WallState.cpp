/*
 * Holds the hero against a wall and lets it sink at a steady speed, faster with the input down.
 * Entry turns off gravity, braking and turning, switches to the colliders and probes for walls and
 * sets the body flush with the face; exit undoes the switches. The controller refreshes IsNearWall
 * before it ticks the state, and once that is false the hero falls, runs off or plays a closing
 * animation into idling. A jump pushes away from the wall and starts a cooldown, which the
 * controller respects before it hooks the hero again.
 */
#include "World/Game.World/Characters/Player/FsmStates/WallState.h"

#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {
namespace {

// Downward. Gravity is off in this state, so both speeds are steady and do not build up.
constexpr float SlipSpeed = 1;
/// With the input down.
constexpr float SlideSpeed = 10;
// How hard a jump pushes off the wall, in top speeds.
constexpr float KickAgainstInput = 3;
constexpr float KickWithoutInput = 1.8f;
/// The seconds after a jump off a wall in which the hero clings to none.
constexpr float RehookDelay = 0.5f;

} // namespace

WallState::WallState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void WallState::TryToEnableState() {
    SetEnabled(IsGranted("climbingWall", WallNotAvailable));
}

void WallState::EnterState(Object* argument) {
    _slide = _wallJumpOut = false;
    Controller().RestoreChaseJump();
    Controller().Velocity = {0, -SlipSpeed};
    SetClinging(true);
    // The argument must be a WallComponent. This follows SetClinging, so the body is aligned by
    // the collider that is already in use.
    SnapTo(Deref(Cast<WallComponent>(argument)));
    HeroControllerFsmState::EnterState(argument);
}

void WallState::ExitState() {
    SendMessage("DestroySlideWallEffect");
    SetVal(AnimationHash::WallJumpOut, false);
    SetClinging(false);
    HeroControllerFsmState::ExitState();
}

void WallState::SetClinging(bool isClinging) {
    HeroController& controller = Controller();
    controller.ResetGravity();
    controller.DisableGravity = controller.StopUpdateDirectionFlag = isClinging;
    controller.CurrentColliderIdx = isClinging ? ColliderIdx::Wall : ColliderIdx::Common;
    UseHitColliders(isClinging ? HitColliderGroupIdx::Wall : HitColliderGroupIdx::Common);
    SetProbesActive(RaycastGroupIdx::Common, !isClinging);
    SetProbesActive(RaycastGroupIdx::Wall, isClinging);
    // Without the flag the controller's SlowDown would brake the hero after each tick.
    GetFsm().SetMaskBit(StopDecreaseSpeedFlag, isClinging);
    SetVal(AnimationHash::WallJumpIn, isClinging);
}

// Closes the gap between body and wall, or pushes the body out of it. With a wall on the left
// whose right face is at 3 and a body that begins at 3.2, the shift is -0.2. A marker for some
// other side leaves the hero where it is.
void WallState::SnapTo(const WallComponent& wall) {
    const Bounds body = View().GetCollider(ColliderIdx::Wall).WorldBounds();
    const Bounds face = wall.Collider->WorldBounds();
    float shift = 0;
    if (wall.From == RaycastSide::Left) shift = face.max.x - body.min.x;
    else if (wall.From == RaycastSide::Right) shift = face.min.x - body.max.x;
    View().SetPosition(View().Position() + Vector3(shift, 0, 0));
}

void WallState::OnTick() {
    // When LetGo returns true another state is already in place, and nothing more may be done
    // here.
    if (!Controller().IsNearWall && LetGo()) return;
    // The closing animation that LetGo began has ended.
    if (_wallJumpOut && !GetVal(AnimationHash::WallJumpOut)) {
        SetState(HeroStateNames::Idle);
    } else if (IsHeroDead()) {
        // The facing is locked while clinging, so it is brought in line with the input before the
        // hero is hurt.
        Controller().UpdateDirectionForce();
        SetState(HeroStateNames::Damage);
    }
}

// Tries the ways out in order: high above the floor the hero falls, with sideways input it runs,
// and otherwise the closing animation starts, once. A jump that is refused passes on to the next
// way.
bool WallState::LetGo() {
    const HeroController& controller = Controller();
    if (controller.DistanceToFloor > controller.Description().FallDistance &&
        EnterJump(JumpState::PerformEmptyJump))
        return true;
    if (controller.PointsSideways()) return SetState(HeroStateNames::Run);
    if (!std::exchange(_wallJumpOut, true)) SetVal(AnimationHash::WallJumpOut, true);
    return false;
}

void WallState::PerformMovement() {
    if (_wallJumpOut || !Controller().PointsDown()) return;
    Controller().Velocity = {0, -SlideSpeed};
    if (!std::exchange(_slide, true)) SendMessage("CreateSlideWallEffect");
}

void WallState::CancelMovement() {
    if (!_wallJumpOut) Controller().Velocity = {0, -SlipSpeed};
    if (std::exchange(_slide, false)) SendMessage("DestroySlideWallEffect");
}

// The push depends on the input. At a top speed of 5 and a wall on the right, input towards the
// wall gives -15 and no sideways input gives -9, the latter also turning the hero round. Input
// away from the wall leaves the velocity as it is.
void WallState::ProcessJumpButton() {
    HeroController& controller = Controller();
    const Vector2 away = -DirectionUtil::ToV2(View().GetDirection());
    if (controller.PointsAhead()) {
        controller.Velocity = away * controller.MaxHorizontalSpeed * KickAgainstInput;
    } else if (!controller.PointsSideways()) {
        controller.Velocity = away * controller.MaxHorizontalSpeed * KickWithoutInput;
        controller.UpdateDirectionForce(away);
    }
    // TryHookWall does nothing while this is above zero, so a hero still pushing at the wall gets
    // clear of it first.
    controller.WallHookCooldown = RehookDelay;
    // Matters for input away from the wall, for which neither branch above has turned the hero.
    controller.UpdateDirectionForce();
    SetState(HeroStateNames::Jump);
}

} // namespace Saltwake::World
