#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"

#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {
namespace {

constexpr Color SoaringOutline = Color::FromBytes(80, 179, 250, 200);
/// The seconds for which a jump that began with the input up ignores climbing walls.
constexpr float ClimbingWallDelay = 0.3f;
/// The seconds without soaring after it has used up the stamina.
constexpr float ExhaustionTime = 1;
/// The landing animation begins a thirteenth of a second before the feet touch down.
constexpr float LandingLeadRate = 13;
constexpr float MinPoundHeight = 1;

} // namespace

JumpState::JumpState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings),
      _soaringColor(settings.GetBool("soaringColor", true)) {}

void JumpState::EnterState(Object* argument) {
    if (Controller().PointsUp()) Controller().ClimbingWallHookCooldown = ClimbingWallDelay;
    GetFsm().SetMaskBit(JumpFlag, true);
    const SimpleFsmStateBase* previous = GetFsm().Previous();
    if (!previous || previous->StateNameHash() != HeroStateNames::ChaseJump) RefillAirJumps();
    if (IsHeroDead()) Fall();
    else Begin(argument ? Unbox<int>(argument) : 0);
    HeroControllerFsmState::EnterState(argument);
}

void JumpState::Begin(int mode) {
    const HeroDescription& description = Controller().Description();
    switch (mode) {
    case PerformSecondJump:
        --Controller().DoubleJumpLeft;
        return SecondJump(description.LongJumpSpeed * description.ShortJumpFactor);
    case PerformSmallJump: return Jump(description.SmallJumpSpeed);
    case PerformFall: return Fall();
    case PerformEmptyJump: return Jump(0);
    default: SendMessage("CreateJumpStartEffect"); return Jump(description.LongJumpSpeed);
    }
}

void JumpState::UpdateState(Object*) {
    HeroController& controller = Controller();
    Exit();
    controller.ClearFallColliders();
    controller.ResetGravity();
    if (controller.IsOnGround) {
        // Or the rest of this tick would take the new jump for a landing.
        GetFsm().SetMaskBit(JumpFlag, true);
        RefillAirJumps();
        Jump(controller.Description().LongJumpSpeed);
    } else {
        ConsumeStamina(UseStaminaCost());
        SecondJump(controller.Description().DoubleJumpSpeed);
    }
}

void JumpState::ExitState() {
    GetFsm().SetMaskBit(JumpFlag, false);
    View().ResetGaussianStroke(0);
    if (GetFsm().Next()->StateNameHash() != HeroStateNames::Climb) SendMessage("CreateFallDownEffect");
    Exit();
    HeroControllerFsmState::ExitState();
}

void JumpState::Exit() {
    Controller().OverrideDownfallVelocity = 0;
    _soaringCooldown = 0;
    _jumpUnlocked = _inJumpEnd = _jumpFall = _startSoaring = false;
    SetVal(AnimationHash::JumpEnd, false);
    SetVal(AnimationHash::IsJumpingStart, false);
    SendMessage("DestroySoaringEffect");
}

void JumpState::RefillAirJumps() {
    Hero& hero = Controller().GetHero();
    const int granted = hero.EffectCalculators().Calculate(DoubleJumpCalculatorResult()).DoubleJumpCount;
    _maxDoubleJumpCount = Controller().DoubleJumpLeft = std::max(hero.Description().DoubleJumpCount, granted);
}

void JumpState::Jump(float speed) {
    SetTrigger(AnimationHash::JumpStart);
    SetVal(AnimationHash::IsJumpingStart, true);
    Controller().Velocity.y = speed;
}

void JumpState::SecondJump(float speed) {
    SendMessage("CreateDoubleJumpEffect");
    SetTrigger(AnimationHash::JumpRoll);
    SetVal(AnimationHash::IsJumpingStart, true);
    Controller().Velocity.y = speed;
}

void JumpState::Fall() {
    SetTrigger(AnimationHash::JumpFall);
    _jumpFall = true;
}

void JumpState::OnTick() {
    const HeroController& controller = Controller();
    const float deltaTime = LTime::DeltaTime();
    if (!controller.BufferedJump && !controller.IsJumpPressing) _jumpUnlocked = true;
    Steer(controller.MaxHorizontalSpeed);
    if (_soaringCooldown > 0) _soaringCooldown -= deltaTime;
    if (!_startSoaring) TryStartSoaring(deltaTime);
    if (_startSoaring) Soar(deltaTime);
    AnimateDescent();
    if (controller.IsOnGround && !GetFsm().GetMaskBit(JumpFlag)) Land();
    GetFsm().SetMaskBit(JumpFlag, false);
}

void JumpState::TryStartSoaring(float deltaTime) {
    HeroController& controller = Controller();
    if (controller.Velocity.y >= 0 || !controller.IsJumpPressing) return;
    if (!HasStaminaForChanneling(deltaTime) || _soaringCooldown > 0) return;
    if (!controller.GetHero().EffectCalculators().Calculate(AddStateCalculatorResult("soaring")).Enabled) {
        GEvent::Call(SoaringNotAvailable);
        return;
    }
    _startSoaring = true;
    SendMessage("CreateSoaringEffect");
    SetTrigger(AnimationHash::JumpFall);
    if (_soaringColor) View().SetGaussianStroke(SoaringOutline, -1, 0);
    ResetDownfallVelocity();
}

void JumpState::Soar(float deltaTime) {
    ConsumeStamina(deltaTime * ChannellingStaminaCost());
    if (!HasStaminaForChanneling(deltaTime)) _soaringCooldown = ExhaustionTime;
    if (Controller().IsJumpPressing && _soaringCooldown <= 0) return;
    SendMessage("DestroySoaringEffect");
    _startSoaring = false;
    Controller().ResetGravity();
    ResetDownfallVelocity();
    if (_soaringColor) View().ResetGaussianStroke(0);
}

void JumpState::OverrideDownfallVelocity(float speed) {
    if (!IsHeroDead()) Controller().OverrideDownfallVelocity = speed;
}

void JumpState::ResetDownfallVelocity() {
    Controller().OverrideDownfallVelocity = _startSoaring ? Controller().Description().SoaringSpeed : 0;
}

void JumpState::AnimateDescent() {
    const HeroController& controller = Controller();
    if (GetVal(AnimationHash::IsJumpingStart) || controller.Velocity.y >= 0) return;
    if (controller.DistanceToFloor > -controller.Velocity.y / LandingLeadRate) {
        if (_jumpFall) return;
        SetVal(AnimationHash::JumpEnd, false);
        _inJumpEnd = false;
        Fall();
    } else if (!_inJumpEnd) {
        _inJumpEnd = true;
        _jumpFall = false;
        SetVal(AnimationHash::JumpEnd, true);
        SendMessage("CreateJumpEndEffect");
    }
}

void JumpState::Land() {
    if (Controller().PointsDown()) {
        if (!EnterLadderBelow()) SetState(HeroStateNames::Sit);
    } else if (Controller().PointsSideways() || !GetVal(AnimationHash::JumpEnd) || _jumpFall) {
        EnterRunOrIdle();
    }
}

void JumpState::ProcessJumpButton() {
    HeroController& controller = Controller();
    if (controller.DistanceToFloor > MinPoundHeight && controller.PointsDown() &&
        SetState(HeroStateNames::HeroLanding))
        return;
    if (!_jumpUnlocked) return;
    // From the landing animation, which takes no air jump.
    if (controller.IsOnGround) {
        SetState(Name);
        return;
    }
    if (!HasStaminaForUse()) return;
    if (_maxDoubleJumpCount == 0) GEvent::Call(DoubleJumpNotAvailable);
    if (controller.DoubleJumpLeft <= 0) return;
    --controller.DoubleJumpLeft;
    SetState(Name);
}

void JumpState::PerformMovement() {
    HeroController& controller = Controller();
    if (!controller.PointsUp()) return;
    if (controller.IsOnClimbingWall && controller.ClimbingWallHookCooldown <= 0) {
        SetState(HeroStateNames::ClimbingWall);
    } else if (controller.LadderHookCooldown <= 0 ||
               controller.FindLadder(RaycastSide::Up) != controller.LastLadder) {
        EnterLadderAbove();
    }
}

void JumpState::PerformSlide() {
    if (!Controller().IsOnGround && Controller().ChaseJumpLeft > 0) SetState(HeroStateNames::ChaseJump);
}

void JumpState::PerformAttack() {
    EnterAirAttack();
}

void JumpState::PerformPowerAttack() {
    if (Settings().GetBool("useSkill")) SetState(HeroStateNames::Skill);
}

} // namespace Saltwake::World
