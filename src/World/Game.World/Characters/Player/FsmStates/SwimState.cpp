/*
 * Keeps the hero at the surface of a water collider and switches between floating and swimming by
 * its horizontal speed. Entry turns gravity off and works out one height for each of the two; from
 * then on the ticks set the height directly, so nothing has to push the hero up. The same ticks
 * change the animation values and effects, and carry the hero left with the speed of the voyage. A
 * dead hero dissolves instead, after which a global event asks for a living one. One flag shared
 * by all heroes mutes the splashes while they change places.
 */
#include "World/Game.World/Characters/Player/FsmStates/SwimState.h"

#include "Engine/ApplicationStatic.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/Traveling/Traveling.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Settings/Control/DisableControlCauseEnum.h"
#include "World/Game.World/Characters/Components/RaycastComponent.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/VisualEffects/EventSpawnEffectParams.h"

namespace Saltwake::World {
namespace {

/// Where in a stroke the hand meets the water.
constexpr float SplashTime = 0.3f;

// Shared and not a field, because the hero who leaves the water and the one who takes its place
// have a SwimState each.
ApplicationStatic<bool> skipNextWaterEffect;

} // namespace

SwimState::SwimState(HeroController& controller, bool enabled, const RawNode& settings)
    : HeroControllerFsmState(Name, controller, enabled, settings) {}

bool SwimState::SkipNextWaterEffect() {
    return *skipNextWaterEffect;
}

void SwimState::SetSkipNextWaterEffect(bool skip) {
    *skipNextWaterEffect = skip;
}

void SwimState::EnterState(Object* argument) {
    HeroController& controller = Controller();
    // The argument must be a live Collider, since its bounds are read on the next line.
    _waterCollider = Cast<Collider>(argument);
    _waterTop = _waterCollider->WorldBounds().max.y;
    // Both heights are worked out once, for a surface that stays where it is as long as the hero
    // swims.
    _floatLine = WaterLine(RaycastSide::Left);
    _swimLine = WaterLine(RaycastSide::Right);
    _splashed = _swimming = _death = false;
    // Counts the closing stroke as already done, so a hero who drops in without moving goes
    // straight to SwimIdle.
    _swimEnd = true;

    controller.InWater = controller.DisableGravity = true;
    controller.ResetGravity();
    controller.Velocity = {0, 0};
    if (!SkipNextWaterEffect()) SendFromSurface("CreateEnterWaterEffect");
    HeroControllerFsmState::EnterState(argument);
}

void SwimState::ExitState() {
    HeroController& controller = Controller();
    SendMessage("DestroySwimmingEffect");
    // The flag has to be read before the next line clears it. The collider is held weakly, so
    // water that is already gone makes no splash.
    if (_waterCollider && !SkipNextWaterEffect()) SendFromSurface("CreateOutWaterEffect");
    SetSkipNextWaterEffect(false);
    controller.ClearDisableControlCause(DisableControlCauseEnum::DiedInWater);
    controller.InWater = controller.DisableGravity = false;
    for (const int flag : {AnimationHash::SwimIdle, AnimationHash::SwimRun, AnimationHash::SwimEnd})
        SetVal(flag, false);
    // A hero who leaves while dissolving must look whole again, and the next death must count from
    // zero, as EnterState does not reset the counter.
    View().SetFade(1);
    _counter = 0;
    HeroControllerFsmState::ExitState();
}

// Shifts the hero by the gap between probe and surface. With the surface at 10, the probe at 9 and
// the hero at 8.5 the result is 9.5: raised by 1, the probe lies at 10. A template without a probe
// on that side throws.
float SwimState::WaterLine(RaycastSide side) const {
    const auto& probes = Deref(View().GetRaycastsGroup(RaycastGroupIdx::Water)).Components;
    const auto probe =
        std::ranges::find_if(probes, [&](const auto& candidate) { return candidate->Side == side; });
    if (probe == probes.end()) throw InvalidOperationError("A hero needs a water probe on each side");
    return _waterTop - (*probe)->GetSceneObject().Position().y + View().Position().y;
}

void SwimState::SendFromSurface(std::string_view message, bool followsHero) const {
    const auto params = New<EventSpawnEffectParams>();
    params->Point = {View().Position().x, _waterTop, 0};
    params->UsePosition = params->UseGlobalLightColor = true;
    params->UseYOnly = followsHero;
    SendMessage(message, params);
}

void SwimState::OnTick() {
    // A dead hero neither steers its height nor drifts any more; it dissolves where it is.
    if (IsHeroDead()) return Drown();
    if (Controller().Velocity.x != 0) Swim();
    else Float();
    if (GetVal(AnimationHash::SwimRun) && Passes(SplashTime, _splashed))
        SendMessage("CreateSwimmingSplashEffect");
    DriftAstern();
}

void SwimState::Drown() {
    // Runs on the first tick after death only. ExitState clears the cause again.
    if (!std::exchange(_death, true)) {
        Controller().IncDisableControlCause(DisableControlCauseEnum::DiedInWater);
        View().GaussianStrokeEnable(false);
    }
    _counter += LTime::DeltaTime();
    // The share grows with time: ticks of 0.25 give 0.25, 0.5, 0.75 and 1. The last one may
    // overshoot 1 when the ticks do not divide the time evenly.
    Dissolve(_counter / DissolveTime);
    if (_counter < DissolveTime) return;
    // Must be set before the event, since the change of heroes that it asks for makes this one
    // leave the water. The call is repeated on each tick for as long as the dead hero stays in
    // this state.
    SetSkipNextWaterEffect(true);
    GEvent::Call(HeroController::SwitchToLivingHero);
}

void SwimState::Swim() {
    SetVal(AnimationHash::SwimRun, true);
    SetVal(AnimationHash::SwimIdle, false);
    SetVal(AnimationHash::SwimEnd, false);
    _swimEnd = false;
    PutAt(_swimLine);
    if (!std::exchange(_swimming, true)) SendFromSurface("CreateSwimmingEffect", /*followsHero=*/true);
}

void SwimState::Float() {
    if (std::exchange(_swimming, false)) SendMessage("DestroySwimmingEffect");
    if (!std::exchange(_swimEnd, true)) {
        SetVal(AnimationHash::SwimRun, false);
        SetVal(AnimationHash::SwimEnd, true);
    }
    // Idling waits for the closing stroke: SwimEnd is raised on the first tick without speed, and
    // SwimIdle follows only when SwimEnd reads false again.
    if (!GetVal(AnimationHash::SwimEnd)) SetVal(AnimationHash::SwimIdle, true);
    PutAt(_floatLine);
}

void SwimState::PutAt(float height) {
    View().SetPosition({View().Position().x, height, 0});
}

void SwimState::DriftAstern() {
    const auto& voyage = Controller().GetHero().GetContext().GetChild<Traveling>(BlEntityId::Traveling);
    if (voyage.IsFinished()) return;
    // For each tick, not each second: the factors are tuned to 60 frames.
    const float speed = voyage.Speed();
    const float baseSpeed = voyage.Description().BaseSpeed;
    // Faster voyages pull harder, in steps. With a BaseSpeed of 2, a speed of 2 gives 6, a speed
    // of 4 gives 10, and a speed of 5 passes twice the base and gives 7.5 + 12.5 = 20.
    const float drift = (speed > 2 * baseSpeed ? 1.5f * speed : 0) + speed * (speed > baseSpeed ? 2.5f : 3);
    // The water carries the swimmer astern until the hull or a bank stops it, never through them.
    Vector2 shift{-drift, 0};
    for (const int group : {RaycastGroupIdx::Slide, RaycastGroupIdx::Common})
        CharacterCommonLogic::ProcessCollisionLeft(*Controller().Character, group, shift);
    View().SetPosition(View().Position() + Vector3(shift, 0));
}

void SwimState::PerformMovement() {
    // A ladder or a climbing wall within reach takes the input first; the hero steers only when
    // neither has taken it.
    if (!EnterLadderAbove() && !EnterClimbingWall()) Steer(Controller().Description().SwimmingSpeed);
}

void SwimState::ProcessJumpButton() {
    // With the input down the button does nothing here.
    if (!Controller().PointsDown()) SetState(HeroStateNames::Jump);
}

} // namespace Saltwake::World
