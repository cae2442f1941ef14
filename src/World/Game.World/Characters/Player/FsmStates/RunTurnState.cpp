#include "World/Game.World/Characters/Player/FsmStates/RunTurnState.h"

namespace Saltwake::World {

RunTurnState::RunTurnState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {
    CanEnterToFalling = true;
}

void RunTurnState::EnterState(Object* argument) {
    Controller().StopUpdateDirectionFlag = true;
    _prevMovingX = Controller().MoveVector.x;
    SetVal(AnimationHash::RunTurn, true);
    HeroControllerFsmState::EnterState(argument);
}

void RunTurnState::ExitState() {
    SendMessage("CreateRunTurnEffect");
    SetVal(AnimationHash::RunTurn, false);
    Controller().StopUpdateDirectionFlag = false;
    HeroControllerFsmState::ExitState();
}

void RunTurnState::OnTick() {
    if (GetVal(AnimationHash::RunTurn)) return;
    EnterRunOrIdle();
    if (!Controller().PointsSideways()) SetNewDirection();
}

void RunTurnState::ProcessJumpButton() {
    if (!Controller().IsNearGround) return;
    SetNewDirection();
    SetState(HeroStateNames::Jump);
}

void RunTurnState::PerformSlide() {
    if (!IsEnabled(HeroStateNames::Slide) && !IsEnabled(HeroStateNames::BlockSelector)) return;
    SetNewDirection();
    EnterSlideOrBlock();
}

void RunTurnState::PerformAttack() {
    if (!Controller().IsNearGround) return;
    SetNewDirection();
    EnterGroundAttack();
}

void RunTurnState::PerformPowerAttack() {
    if (!IsEnabled(HeroStateNames::Skill)) return;
    SetNewDirection();
    SetState(HeroStateNames::Skill);
}

void RunTurnState::SetNewDirection() {
    Controller().UpdateDirectionForce({_prevMovingX, 0});
}

bool RunTurnState::IsEnabled(int state) const {
    SimpleFsmStateBase* target = GetFsm().Find(state);
    if (!target) return false;
    // Its flag dates from the last request, when stamina or mana may have been short.
    GetFsm().PreSetState(*target);
    return target->Enabled();
}

} // namespace Saltwake::World
