#include "World/Game.World/Characters/Player/FsmStates/LadderState.h"

#include "Engine/Animation/Animator.h"
#include "Model/Game.Models/Heroes/HeroDescription.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {
namespace {

/// The seconds after leaving a ladder in which a jump does not take hold of it again.
constexpr float RegrabDelay = 0.5f;

} // namespace

LadderState::LadderState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

void LadderState::EnterState(Object* argument) {
    HeroController& controller = Controller();
    SendMessage("CreateEnterLadderEffect");
    controller.RestoreChaseJump();
    controller.LastLadder = Cast<LadderComponent>(argument);
    controller.LadderHookCooldown = RegrabDelay;
    _last = AxisDeflection::Any;
    if (controller.PointsUp()) GetOn(LadderInState);
    else if (controller.PointsDown()) GetOn(LadderOutReverseState);
    View().SetPosition({controller.LastLadder->Collider->WorldBounds().Center().x, View().Position().y, 0});
    SetHolding(true);
    HeroControllerFsmState::EnterState(argument);
}

void LadderState::ExitState() {
    GetAnimator().SetSpeed(1);
    SendMessage("CreateExitLadderEffect");
    SendMessage("DestroyStartMovingLadderEffect");
    SetVal(LadderOutVar, false);
    SetVal(LadderInVar, false);
    _ladderIn = _ladderOut = false;
    SetHolding(false);
    CharacterCommonLogic::ClearPlatformToJump(Controller());
    HeroControllerFsmState::ExitState();
}

void LadderState::SetHolding(bool isHolding) {
    HeroController& controller = Controller();
    controller.Velocity = {0, 0};
    controller.DisableGravity = controller.StopUpdateDirectionFlag = isHolding;
    SetProbesActive(RaycastGroupIdx::Ladder, isHolding);
    SetProbesActive(RaycastGroupIdx::Corner, !isHolding);
    SetProbesActive(RaycastGroupIdx::Common, !isHolding);
}

void LadderState::OnTick() {
    Controller().LadderHookCooldown = RegrabDelay;
    if (IsHeroDead()) {
        SetState(HeroStateNames::Damage);
    } else if (_ladderIn && !GetVal(LadderInVar)) {
        _ladderIn = false;
        GetAnimator().SetSpeed(0);
    } else if (_ladderOut && !GetVal(LadderOutVar)) {
        EnterRunOrIdle();
    }
}

void LadderState::PerformMovement() {
    if (_ladderIn || _ladderOut) return;
    HeroController& controller = Controller();
    if (controller.PointsSideways()) {
        controller.Velocity = {0, 0};
        GetAnimator().SetSpeed(0);
    } else if (controller.PointsUp()) {
        if (controller.IsLadderAbove && IsTheSameLadder(controller.LastLadder))
            Climb(AxisDeflection::Positive);
        else GetOff(LadderOutState);
    } else {
        if (controller.IsOnGround) GetOff(LadderInReverseState);
        else Climb(AxisDeflection::Negative);
    }
}

void LadderState::CancelMovement() {
    Controller().Velocity = {0, 0};
    if (_ladderIn || _ladderOut) return;
    if (GetAnimator().Speed() > 0.1f) SendMessage("DestroyStartMovingLadderEffect");
    GetAnimator().SetSpeed(0);
}

void LadderState::ProcessJumpButton() {
    // The press is spent on leaving the ladder: offered again to the jump, with the input down it would
    // also start a pound from the same press.
    if (SetState(HeroStateNames::Jump)) Controller().ResetDoubleJump();
}

bool LadderState::IsTheSameLadder(const LadderComponent* check) const {
    bool same = false;
    Controller().VisitCollisionsWith<LadderComponent>(
        RaycastGroupIdx::LadderCheck, LayerUtil::GetLayerMask(GameLayers::LevelComponent), {RaycastSide::Up},
        [&](const LadderComponent& ladder) { same = same || &ladder == check; });
    return same;
}

void LadderState::GetOn(int animation) {
    _ladderIn = true;
    GetAnimator().Play(animation);
    SetVal(LadderInVar, true);
}

void LadderState::GetOff(int animation) {
    _ladderOut = true;
    Controller().Velocity = {0, 0};
    GetAnimator().Play(animation);
    GetAnimator().SetSpeed(1);
    SetVal(LadderOutVar, true);
}

void LadderState::Climb(AxisDeflection direction) {
    const bool isUp = direction == AxisDeflection::Positive;
    // Set anew in each tick, because a touch of the ground or of a ceiling takes the speed away.
    Controller().Velocity = Vector2(0, isUp ? 1 : -1) * Controller().Description().LadderSpeed;
    Animator& animator = GetAnimator();
    if (animator.Speed() != 0 && _last == direction) return;

    // One clip is the other backward, so this keeps the pose.
    const float time = _last == DirectionUtil::Inverse(direction) ? 1 - CycleTime() : CycleTime();
    animator.Play(isUp ? LadderMoveUpState : LadderMoveDownState, time);
    animator.SetSpeed(1);
    _last = direction;
    SendMessage("CreateStartMovingLadderEffect");
}

} // namespace Saltwake::World
