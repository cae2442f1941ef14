/*
 * Gives the hero's states their shared tools: settings, effects, stamina, animation timing and
 * requests to the state machine. Tick passes the current input to the state's own handlers and
 * stops as soon as one of them has changed the state. Whether a state is enabled comes from the
 * hero's description or through IsGranted, apart from the request itself, so a request can be
 * refused and returns whether it was granted. The helpers with a fallback build on that result by
 * trying one state and then another.
 */
#include "World/Game.World/Characters/Player/FsmStates/HeroControllerFsmState.h"

#include "Engine/Animation/Animator.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"
#include "Runtime/SharedUtils/Services/Locator.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Level/LevelMarkers.h"
#include "World/Game.World/Party/HeroPartyView.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {

HeroControllerFsmState::HeroControllerFsmState(int stateNameHash, HeroController& controller, bool enabled,
                                               const RawNode& settings)
    : SimpleFsmStateBase(stateNameHash), EnabledByDefault(enabled), _controller(&controller),
      _levelData(Locator::Resolve<WorldLevelData>()), _settings(settings),
      _useStaminaCost(settings.GetFloat("useCost")),
      _channelStaminaCost(settings.GetFloat("channellingCost")) {
    SetEnabled(enabled);
}

void HeroControllerFsmState::EnterState(Object*) {
    ApplyEffect(EnterEffect);
}

void HeroControllerFsmState::ExitState() {
    ApplyEffect(ExitEffect);
}

void HeroControllerFsmState::ApplyEffect(std::string_view settingsKey) const {
    // Both effects are optional: without the key in the settings nothing is applied.
    if (!_settings.HasKey(settingsKey)) return;
    Hero& hero = Controller().GetHero();
    // A new child is added on each call, so every entry or exit applies an effect of its own.
    Effect& effect =
        PathUtil::GetModel<EffectInstanceCollection>(hero.GetContext(), _settings.GetString(settingsKey))
            .AddChild();
    // The hero acts on itself, so it fills both places.
    effect.SetActors(&hero, &hero);
    effect.Apply();
}

void HeroControllerFsmState::Tick() {
    const HeroController& controller = Controller();
    if (controller.MoveVector != Vector2(0, 0)) PerformMovement();
    // PerformMovement may have moved the machine to another state, and this one must not act on
    // the jump or the tick after that.
    if (IsCurrent() && controller.BufferedJump && !controller.DisableControl()) ProcessJumpButton();
    if (IsCurrent()) OnTick();
}

void HeroControllerFsmState::TryToEnableState() {
    SetEnabled(EnabledByDefault);
}

bool HeroControllerFsmState::IsGranted(std::string_view source) const {
    AddStateCalculatorResult request{std::string(source)};
    // The request starts from the hero's own setting, so a listed state begins as granted and an
    // unlisted one needs an effect to enable it.
    request.Enabled = EnabledByDefault;
    return Controller().GetHero().EffectCalculators().Calculate(request).Enabled;
}

bool HeroControllerFsmState::IsGranted(std::string_view source, std::string_view refusalEvent) const {
    const bool isGranted = IsGranted(source);
    if (!isGranted) GEvent::Call(refusalEvent);
    return isGranted;
}

bool HeroControllerFsmState::IsHeroDead() const {
    return Controller().GetHero().IsDead();
}

void HeroControllerFsmState::SendMessage(std::string_view message, Object* argument) const {
    Controller().Character->SendMessage(message, argument);
}

float HeroControllerFsmState::GetStamina() const {
    return LevelData().HeroParty->CurrentParty().Stamina();
}

bool HeroControllerFsmState::HasStaminaForUse(float staminaCheck) const {
    // Stamina equal to the cost is enough: 20 passes against a cost of 20.
    const bool isEnough = staminaCheck <= GetStamina();
    if (!isEnough) GEvent::Call(NotEnoughStamina);
    return isEnough;
}

bool HeroControllerFsmState::HasStaminaForChanneling(float deltaTime) const {
    // A cost of 10 a second over a tick of 0.02 seconds asks for 0.2. This only checks;
    // ConsumeStamina does the spending.
    return HasStaminaForUse(_channelStaminaCost * deltaTime);
}

void HeroControllerFsmState::ConsumeStamina(float amount) const {
    LevelData().HeroParty->CurrentParty().ChangeStamina(-amount, true);
}

float HeroControllerFsmState::CycleTime() const {
    const float time = GetAnimator().CurrentState().NormalizedTime;
    // Drops the whole passes: 2.75 becomes 0.75.
    return time - std::floor(time);
}

bool HeroControllerFsmState::Passes(float time, bool& hasPassed) const {
    // `hasPassed` takes the new reading and `hadPassed` keeps the old. For a `time` of 0.25,
    // readings of 0.2, 0.3, 0.6 and 0.1 return false, true, false and false; the 0.1 of the next
    // pass clears the flag, so 0.3 would return true again.
    const bool hadPassed = std::exchange(hasPassed, CycleTime() >= time);
    return hasPassed && !hadPassed;
}

void HeroControllerFsmState::UseHitColliders(int hitColliderGroupIdx) const {
    // All groups go off first, as the one asked for may be among them.
    View().DisableAllHitCollidersGroup();
    View().EnableHitColliderGroup(hitColliderGroupIdx);
}

void HeroControllerFsmState::SetProbesActive(int raycastGroupIdx, bool active) const {
    Deref(View().GetRaycastsGroup(raycastGroupIdx)).SetActive(active);
}

bool HeroControllerFsmState::Steer(float maxSpeed) const {
    HeroController& controller = Controller();
    if (!controller.PointsSideways()) return false;
    CharacterCommonLogic::MoveX(controller, DirectionUtil::ToHorizontalDirection(controller.MoveVector),
                                maxSpeed, 1);
    return true;
}

bool HeroControllerFsmState::SetState(int name, Object* argument) const {
    return GetFsm().SetState(name, argument);
}

bool HeroControllerFsmState::EnterJump(int mode) const {
    return SetState(HeroStateNames::Jump, New<Box<int>>(mode));
}

bool HeroControllerFsmState::EnterCrouched() const {
    return SetState(HeroStateNames::Sit, New<Box<bool>>(true));
}

bool HeroControllerFsmState::EnterRunOrIdle() const {
    return SetState(Controller().PointsSideways() ? HeroStateNames::Run : HeroStateNames::Idle);
}

bool HeroControllerFsmState::EnterSlideOrBlock() const {
    // The block is tried only when the machine refuses the slide.
    return SetState(HeroStateNames::Slide) || SetState(HeroStateNames::BlockSelector);
}

bool HeroControllerFsmState::EnterGroundAttack() const {
    return SetState(HeroStateNames::MeleeAttack) || SetState(HeroStateNames::RangeAttack);
}

bool HeroControllerFsmState::EnterAirAttack() const {
    return SetState(HeroStateNames::MeleeJumpAttack) || SetState(HeroStateNames::RangeJumpAttack);
}

bool HeroControllerFsmState::EnterLadderAbove() const {
    HeroController& controller = Controller();
    if (!controller.PointsUp() || !controller.IsLadderAbove) return false;
    LadderComponent* ladder = controller.FindLadder(RaycastSide::Up);
    // Without a ladder no request is made; a ladder that is found travels as the argument of the
    // request.
    return ladder && SetState(HeroStateNames::Ladder, ladder);
}

bool HeroControllerFsmState::EnterClimbingWall() const {
    return Controller().PointsUp() && Controller().IsOnClimbingWall && SetState(HeroStateNames::ClimbingWall);
}

bool HeroControllerFsmState::EnterLadderBelow() const {
    HeroController& controller = Controller();
    if (!controller.IsLadderBelow || !controller.IsNearPlatform) return false;
    LadderComponent* ladder = controller.FindLadder(RaycastSide::Down);
    return ladder && SetState(HeroStateNames::Ladder, ladder);
}

} // namespace Saltwake::World
