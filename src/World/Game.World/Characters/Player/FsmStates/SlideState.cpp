/*
 * Drives the hero along the ground at a fixed speed with a lowered body, and keeps that up while a
 * low ceiling is near. Entering pays the stamina and starts the slide; leaving puts back the
 * upright colliders, probes and flags. Each tick looks for ceiling markers ahead and behind,
 * counts the time, and asks for the closing animation once the time is up and there is room. The
 * state then leaves when the IsSliding value of the animation reads false, unless a hop, a jump,
 * an attack or a turn has ended it sooner.
 */
#include "World/Game.World/Characters/Player/FsmStates/SlideState.h"

#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {
namespace {

constexpr float CeilingReach = 2;
/// From the hero's middle to its front.
constexpr float BodyReach = 0.35f;
/// A slide that loses the floor by this much turns into a hop.
constexpr float HopHeight = 1;

} // namespace

SlideState::SlideState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings),
      _lowProfile(settings.GetBool("lowProfile", true)) {
    // The controller's StandOrFall reads this: it may replace a slide that has left the ground
    // with a small jump or a fall.
    CanEnterToFalling = true;
}

void SlideState::TryToEnableState() {
    SetEnabled(IsGranted("slide") && HasStaminaForUse());
}

// Stamina is spent here and not in Enter(), so a slide that OnTick restarts under a ceiling costs
// none.
void SlideState::EnterState(Object* argument) {
    ConsumeStamina(UseStaminaCost());
    SetTrigger(AnimationHash::SlideIn);
    Enter();
    HeroControllerFsmState::EnterState(argument);
}

// Only asks for another slide. OnTick starts it once IsSliding of the present one reads false;
// until then the timer and the ways out in OnTick stand still.
void SlideState::UpdateState(Object*) {
    _waitForExit = true;
    SetTrigger(AnimationHash::SlideIn);
}

void SlideState::Enter() {
    _counter = 0;
    _slidingOut = _waitForExit = false;
    SendMessage("CreateSlideEffect");
    SetLow(true);
    // Set once per slide, along the facing and not the input. It holds because SetLow has just
    // raised StopDecreaseSpeedFlag, at which the controller's SlowDown returns without braking.
    Controller().Velocity =
        DirectionUtil::ToV2(View().GetDirection()) * Controller().Description().SlidingSpeed;
}

void SlideState::ExitState() {
    SendMessage("DestroySlideEffect");
    SetLow(false);
    // Control that a ceiling has taken away is given back by this state only here, so it stays off
    // until the slide is left, even with the tunnel already behind.
    Controller().ClearDisableControlCause(DisableControlCauseEnum::Sliding);
    HeroControllerFsmState::ExitState();
}

void SlideState::SetLow(bool isLow) {
    HeroController& controller = Controller();
    // IsDashing makes CheckIsContactedWithEnemy report nobody, and StopUpdateDirectionFlag keeps
    // the hero facing the way it slides whatever the input says.
    controller.IsDashing = controller.StopUpdateDirectionFlag = isLow;
    controller.CurrentColliderIdx = isLow ? ColliderIdx::Slide : ColliderIdx::Common;
    SetProbesActive(RaycastGroupIdx::Common, !isLow);
    SetProbesActive(RaycastGroupIdx::Slide, isLow);
    UseHitColliders(isLow ? HitColliderGroupIdx::Slide : HitColliderGroupIdx::Common);
    GetFsm().SetMaskBit(StopDecreaseSpeedFlag, isLow);
    SetVal(AnimationHash::IsSliding, isLow);
}

void SlideState::OnTick() {
    HeroController& controller = Controller();
    const bool hasCeilingAhead = _lowProfile && CheckCeilingForwardCollision();
    // Also between two slides: a hero who stood up in the tunnel would be inside the rock.
    if (hasCeilingAhead && !controller.CheckDisabledControlCause(DisableControlCauseEnum::Sliding))
        controller.IncDisableControlCause(DisableControlCauseEnum::Sliding);
    if (_waitForExit) {
        if (!GetVal(AnimationHash::IsSliding)) Enter();
        return;
    }

    _counter += LTime::DeltaTime();
    // The ray behind the hero keeps the slide going until its back is out as well. With
    // "lowProfile" off neither ray counts and time alone decides.
    const bool isConfined = hasCeilingAhead || (_lowProfile && CheckCeilingBackwardCollision());
    // The flag lets this happen once per slide. With a SlidingTime of 0.5 and ticks of 0.2 the
    // third tick, at 0.6, is the first to pass.
    if (!_slidingOut && _counter >= controller.Description().SlidingTime && !isConfined) {
        _slidingOut = true;
        SetTrigger(AnimationHash::SlideOut);
        // From here on the controller brakes the hero again, while the closing animation still
        // plays.
        GetFsm().SetMaskBit(StopDecreaseSpeedFlag, false);
    }
    // A jump that is refused falls through to the checks below.
    if (controller.DistanceToFloor >= HopHeight && EnterJump(JumpState::PerformSmallJump)) return;
    if (GetVal(AnimationHash::IsSliding)) return;
    // The slide has run out into the mouth of a tunnel, where there is no room to stand up.
    if (_lowProfile && (HasSlideCeiling(0) || HasSlideCeiling(BodyReach))) Enter();
    else if (controller.PointsDown()) EnterCrouched();
    else EnterRunOrIdle();
}

bool SlideState::CheckCeilingForwardCollision() const {
    return HasSlideCeiling(1);
}

bool SlideState::CheckCeilingBackwardCollision() const {
    return HasSlideCeiling(-0.5f);
}

// The offset runs along the facing, so a negative one looks behind: with -0.5 a hero at x = 4
// casts from 3.5 when facing right and from 4.5 when facing left.
bool SlideState::HasSlideCeiling(float ahead) const {
    const Vector2 origin = Vector2(View().Position()) + DirectionUtil::ToV2(View().GetDirection()) * ahead;
    // Every hit counts, because a wall's or a ladder's marker may lie in front of the ceiling's.
    const auto hits = Physics::RaycastAll(origin, {0, 1}, CeilingReach,
                                          LayerUtil::GetLayerMask(GameLayers::LevelComponent));
    return std::ranges::any_of(hits, [](const RayHit& hit) {
        return hit.Collider->GetSceneObject().GetComponent<SlideCeilComponent>();
    });
}

void SlideState::ProcessJumpButton() {
    if (Controller().IsNearGround) SetState(HeroStateNames::Jump);
    else EnterJump(JumpState::PerformSecondJump);
}

void SlideState::PerformSlide() {
    SetState(Name);
}

void SlideState::PerformAttack() {
    if (!Controller().IsNearGround) return;
    // The facing was locked during the slide, so the hero is turned to the input first; otherwise
    // the blow would go the way it slid.
    Controller().UpdateDirectionForce();
    EnterGroundAttack();
}

void SlideState::PerformMovement() {
    const HeroController& controller = Controller();
    if (!DirectionUtil::IsVertical(controller.MoveVector) && !controller.PointsAhead())
        SetState(HeroStateNames::RunTurn);
}

} // namespace Saltwake::World
