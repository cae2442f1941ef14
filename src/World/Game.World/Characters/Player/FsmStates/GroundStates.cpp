/*
 * Turns input into requests for other states while the hero stands or runs. The shared base
 * answers the jump, slide, attack and skill buttons and input that points up or down; IdleState
 * adds the start of a run. RunState also steers: its PerformMovement restarts a timer while
 * sideways input lasts, and its OnTick, which comes after it, uses that timer to decide when to
 * stop, and also handles turns and footsteps.
 */
#include "World/Game.World/Characters/Player/FsmStates/GroundStates.h"

#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"

namespace Saltwake::World {
namespace {

/// The seconds without sideways input after which a run ends.
constexpr float RunEndDelay = 0.1f;
/// Below this share of the top speed a hero turns without skidding.
constexpr float SkidSpeedShare = 0.3f;

} // namespace

GroundStateBase::GroundStateBase(int name, HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(name, controller, enabled, settings) {
    CanEnterToFalling = true;
}

void GroundStateBase::ProcessJumpButton() {
    if (Controller().IsNearGround) SetState(HeroStateNames::Jump);
}

void GroundStateBase::PerformSlide() {
    EnterSlideOrBlock();
}

void GroundStateBase::PerformAttack() {
    if (Controller().IsNearGround) EnterGroundAttack();
}

void GroundStateBase::PerformPowerAttack() {
    SetState(HeroStateNames::Skill);
}

bool GroundStateBase::ClimbOrCrouch() {
    if (!Controller().PointsDown()) return EnterLadderAbove() || EnterClimbingWall();
    // Sit is also the way out when there is no ladder below or the machine refuses it.
    return (Controller().IsOnGround && EnterLadderBelow()) || SetState(HeroStateNames::Sit);
}

bool GroundStateBase::TakeBufferedJump() {
    return Controller().BufferedJump && SetState(HeroStateNames::Jump);
}

IdleState::IdleState(HeroController& controller, bool enabled, const RawNode& settings)
    : GroundStateBase(Name, controller, enabled, settings) {}

void IdleState::EnterState(Object* argument) {
    SetVal(AnimationHash::Idle, true);
    GroundStateBase::EnterState(argument);
}

void IdleState::ExitState() {
    SetVal(AnimationHash::Idle, false);
    GroundStateBase::ExitState();
}

void IdleState::OnTick() {
    TakeBufferedJump();
}

void IdleState::PerformMovement() {
    if (!ClimbOrCrouch() && Controller().PointsSideways()) SetState(HeroStateNames::Run);
}

RunState::RunState(HeroController& controller, bool enabled, const RawNode& settings)
    : GroundStateBase(Name, controller, enabled, settings) {}

void RunState::EnterState(Object* argument) {
    _step1 = _step2 = false;
    _counter = 0;
    SetStopping(false);
    GroundStateBase::EnterState(argument);
}

void RunState::ExitState() {
    SetVal(AnimationHash::Run, false);
    SetVal(AnimationHash::RunEnd, false);
    GroundStateBase::ExitState();
}

void RunState::PerformMovement() {
    if (ClimbOrCrouch() || !Steer(Controller().MaxHorizontalSpeed)) return;
    // Sideways input during the stopping clip takes the hero straight back to running.
    _counter = 0;
    SetStopping(false);
}

void RunState::OnTick() {
    if (TakeBufferedJump()) return;
    const HeroController& controller = Controller();
    _counter += LTime::DeltaTime();
    if (_startRunEnd) {
        if (!GetVal(AnimationHash::RunEnd)) SetState(HeroStateNames::Idle);
    } else if (_counter >= RunEndDelay) {
        // With ticks of 0.03 seconds the last one with input leaves `_counter` at 0.03, and the
        // next three bring it to 0.06, 0.09 and 0.12, so the third starts the stop.
        SetStopping(true);
    } else if (IsDirectionChanged() &&
               std::abs(controller.LastVelocity.x) > SkidSpeedShare * controller.MaxHorizontalSpeed) {
        // At a top speed of 10 this needs a last speed above 3.
        SetState(HeroStateNames::RunTurn);
    }
    // Stopping and ExitState both clear this flag, so neither is followed by a footstep.
    if (!GetVal(AnimationHash::Run)) return;
    SoundStep(0.25f, _step1);
    SoundStep(0.75f, _step2);
}

void RunState::SetStopping(bool isStopping) {
    _startRunEnd = isStopping;
    SetVal(AnimationHash::RunEnd, isStopping);
    SetVal(AnimationHash::Run, !isStopping);
}

bool RunState::IsDirectionChanged() const {
    // The product is -1 just for opposite directions; if either input is zero it is 0 and counts
    // as no change.
    return glm::sign(Controller().MoveVector.x) * glm::sign(Controller().LastHorizontalMoveVector.x) < 0;
}

void RunState::SoundStep(float footfall, bool& hasSounded) {
    if (Passes(footfall, hasSounded)) SendMessage(CreateStepEffect);
}

} // namespace Saltwake::World
