#include "World/Game.World/Characters/Player/FsmStates/SitState.h"

#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Common/GameLayers.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

// The camera's look at what lies below: after how many seconds, how far and how fast.
constexpr float LookDelay = 1.5f;
constexpr float LookDepth = 2.5f;
constexpr float LookSpeed = 10;

} // namespace

SitState::SitState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {
    CanEnterToFalling = true;
}

void SitState::EnterState(Object* argument) {
    _crouchTime = _camOffset = 0;
    _crouchIn = !argument || !Unbox<bool>(argument);
    SetVal(_crouchIn ? AnimationHash::CrouchIn : AnimationHash::CrouchLoop, true);
    Controller().CurrentColliderIdx = ColliderIdx::Sit;
    UseHitColliders(HitColliderGroupIdx::Sit);
    HeroControllerFsmState::EnterState(argument);
}

void SitState::ExitState() {
    Controller().CurrentColliderIdx = ColliderIdx::Common;
    UseHitColliders(HitColliderGroupIdx::Common);
    SetCameraOffset(0);
    for (const int flag : {AnimationHash::CrouchLoop, AnimationHash::CrouchIn, AnimationHash::CrouchOut})
        SetVal(flag, false);
    HeroControllerFsmState::ExitState();
}

void SitState::OnTick() {
    if (!Controller().PointsDown()) {
        EnterRunOrIdle();
        return;
    }
    if (_crouchIn && !GetVal(AnimationHash::CrouchIn)) {
        _crouchIn = false;
        SetVal(AnimationHash::CrouchLoop, true);
    }
    LookDown();
    EnterLadderBelow();
}

void SitState::LookDown() {
    const float deltaTime = LTime::DeltaTime();
    _crouchTime = IsSitting() ? _crouchTime + deltaTime : 0;
    if (_crouchTime <= LookDelay) SetCameraOffset(0);
    else SetCameraOffset(_camOffset < LookDepth ? _camOffset + LookSpeed * deltaTime : LookDepth);
}

void SitState::SetCameraOffset(float offset) {
    _camOffset = offset;
    if (HeroPartyView* party = LevelData().HeroParty) party->CameraPointOffset = {0, -offset, 0};
}

void SitState::ProcessJumpButton() {
    HeroController& controller = Controller();
    if (!controller.PointsDown()) return;
    if (controller.CheckCollisions(RaycastGroupIdx::Common, LayerUtil::GetLayerMask(GameLayers::Ground),
                                   {RaycastSide::Down}))
        return;
    if (controller.MarkPlatformToFall()) EnterJump(JumpState::PerformSmallJump);
}

void SitState::PerformSlide() {
    EnterSlideOrBlock();
}

void SitState::PerformAttack() {
    if (Controller().IsNearGround) EnterGroundAttack();
}

void SitState::PerformPowerAttack() {
    SetState(HeroStateNames::Skill);
}

} // namespace Saltwake::World
