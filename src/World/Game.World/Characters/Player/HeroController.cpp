/*
 * Runs the hero on each tick and joins input, states and collisions. Input handlers record a
 * button or pass the press to the current state. The tick first lets water, ledges, walls, falls
 * and stuns force a state, then ticks the state, cuts the resulting shift down by collisions,
 * moves the view and probes the new place. Contact flags such as IsOnGround are therefore, in the
 * first half of a tick, those that the last one left. When heroes change places, one gives its
 * motion away as a HeroControllerState and the other takes it over in SetActive.
 */
#include "World/Game.World/Characters/Player/HeroController.h"

#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "Shell/Game/Settings/Control/PlayerControlWrapper.h"
#include "Shell/Game/Utils/BLFrameworkExtensions.h"
#include "World/Game.World/Characters/Player/FsmStates/HeroStateTable.h"
#include "World/Game.World/Characters/Player/FsmStates/JumpState.h"
#include "World/Game.World/Characters/Player/FsmStates/SitState.h"
#include "World/Game.World/Characters/Player/FsmStates/SwimState.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewPtr.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {
namespace {

// Ledges, walls, ladders and climbing walls are all recognised by marker components on colliders
// of this layer.
constexpr uint32_t MarkerMask = LayerUtil::GetLayerMask(GameLayers::LevelComponent);
constexpr uint32_t PlatformMask = LayerUtil::GetLayerMask(GameLayers::Platform);

/// A hero who runs off an edge at more than this share of its top speed hops.
constexpr float SmallJumpSpeedShare = 0.7f;
/// The seconds in the air after which a slower one counts as falling.
constexpr float FallDelay = 0.3f;
/// The downward speed that keeps a hero's feet on a slope.
constexpr float SlopeGrip = 2;

/// The first marker found that is reached from the side, if any; `found` tells whether there was any at all.
template <class Marker>
Marker* FirstFrom(HeroController& controller, int group, RaycastSide side, bool* found = nullptr) {
    // The two answers may differ: a marker that is hit but belongs to another side sets `found`
    // and still gives null. Such a wall counts as near, yet cannot be clung to.
    Marker* first = nullptr;
    controller.VisitCollisionsWith<Marker>(group, MarkerMask, {side}, [&](Marker& marker) {
        if (found) *found = true;
        if (!first && marker.From == side) first = &marker;
    });
    return first;
}

} // namespace

HeroController::HeroController(Ref<PlayerControlWrapper> control)
    : _control(std::move(control)), _fsm(New<SimpleFsm>()) {
    _fsm->PreSetState.Add({this, &HeroController::OnPreSetState});
}

void HeroController::OnInitializeController() {
    Hero& hero = GetHero();
    BLFrameworkExtensions::Bind(
        hero.Attach(hero.Categories().HealthChanged, this, &HeroController::OnHealthChange), this);
    CurrentColliderIdx = ColliderIdx::Common;
    // The states have to be there before the first SetState asks for one of them.
    AddHeroStates(*this);
    _fsm->SetState(HeroStateNames::Idle);
}

void HeroController::OnDrop() {
    _fsm->PreSetState.Remove({this, &HeroController::OnPreSetState});
    DetachControl();
    CharacterControllerBase::OnDrop();
    // Left by hand, so that the state gives back what it holds outside this object, such as a
    // cause that disables control in the wrapper.
    if (_fsm->Current()) _fsm->Current()->ExitState();
}

// Such a state works out anew, whenever it is asked for, whether it is enabled. SlideState, for
// one, decides by a grant and by the stamina left at that moment.
void HeroController::OnPreSetState(SimpleFsmStateBase& state) {
    auto& heroState = static_cast<HeroControllerFsmState&>(state);
    if (heroState.AutoTryToEnableState) heroState.TryToEnableState();
}

Hero& HeroController::GetHero() const {
    return *Cast<Hero>(&Character->Model());
}

const HeroDescription& HeroController::Description() const {
    return GetHero().Description();
}

HeroViewMapping& HeroController::View() const {
    return Deref(Cast<HeroViewMapping>(Character->View()));
}

// Needs a current state, whereas CheckState below also answers when there is none.
HeroControllerFsmState& HeroController::CurrentState() const {
    return static_cast<HeroControllerFsmState&>(Deref(_fsm->Current()));
}

bool HeroController::CheckState(int state) const {
    return _fsm->Current() && _fsm->Current()->StateNameHash() == state;
}

bool HeroController::CanEnterToFalling() const {
    return CurrentState().CanEnterToFalling;
}

// Wider than CanSwitchInterface by one state: heroes may also change places while they swim.
bool HeroController::CanSwitchHero() const {
    return CanSwitchInterface() || (!DisableControl() && CheckState(HeroStateNames::Swim));
}

bool HeroController::CanSwitchInterface() const {
    return !DisableControl() && (CheckState(HeroStateNames::Idle) || CheckState(HeroStateNames::Run) ||
                                 CheckState(HeroStateNames::Sit) || CheckState(HeroStateNames::RunTurn));
}

bool HeroController::IsStunned() const {
    return GetHero().EffectCalculators().Calculate(StunCalculatorResult()).Stun;
}

bool HeroController::HasMarker(MarkerEffectTag tag) const {
    return GetHero().EffectCalculators().Calculate(MarkerCalculatorResult(tag)).Result;
}

void HeroController::RestoreChaseJump() {
    ChaseJumpLeft = Description().ChaseJumpCount;
}

void HeroController::Tick() {
    const float deltaTime = LTime::DeltaTime();
    const bool isDead = GetHero().IsDead();
    // A hero who dies in the air falls first and enters Death on the ground. In the water
    // SwimState handles the death by dissolving the hero.
    if (isDead && !InWater && IsOnGround) _fsm->SetState(HeroStateNames::Death);
    CountDown(deltaTime);

    // Taken once, so that the ledge and the wall are looked for on the same side even if a state
    // entered in between turns the hero.
    const RaycastSide side = FacingSide();
    KeepNeighbourhood();
    CharacterCommonLogic::MarkPlatformToJump(*this);
    TryEnterWater();
    TryGrabLedge(side);
    // Read after TryEnterWater, so a hero who has just fallen in gets no gravity and hooks no wall
    // in the same tick.
    if (!InWater) {
        StandOrFall();
        TryHookWall(side);
    }
    // The effects of the dead do not run out, so a stun would keep them from dying for good.
    if (!isDead && !InWater && IsStunned()) _fsm->SetState(HeroStateNames::Stun);
    _fsm->Tick();
    // A listener of the state's events may have ended the level.
    if (!Alive()) return;

    CharacterCommonLogic::LimitSpeedY(*this);
    // After the state's tick, so that a velocity the state has just set moves the hero at once.
    MoveBy(ResolveShift(deltaTime));
    // After the move, so that the flags describe the new place when the next tick and the input
    // handlers read them.
    ProbeSurroundings();
    if (IsOnGround || InWater) RestoreChaseJump();
    // Platforms marked for dropping through stay marked only while the hero is off the ground in
    // the Jump state; after that they have to be marked again.
    if (IsOnGround || !CheckState(HeroStateNames::Jump)) ClearFallColliders();
    // Taken before SlowDown, so it keeps the speed that this tick moved with.
    LastVelocity = Velocity;
    SlowDown();
    UpdateDirection();
}

void HeroController::CountDown(float deltaTime) {
    for (float* cooldown : {&LadderHookCooldown, &ClimbingWallHookCooldown, &WallHookCooldown}) {
        // May end a little below zero, which is why the readers test for more than zero. With
        // ticks of 0.2 a cooldown of 0.5 goes to 0.3, 0.1 and -0.1, and the third tick may already
        // hook again.
        if (*cooldown > 0) *cooldown -= deltaTime;
    }
    // Worked out from the time of the last press, so a jump asked for slightly too early still
    // counts for that long.
    BufferedJump = Time::Now() - _startJumpTime <= BufferedJumpValidationTime;
}

void HeroController::TryEnterWater() {
    // Only a falling hero goes in. One who jumps out of the water rises at first, and would
    // otherwise be caught again at once.
    if (InWater || Velocity.y >= 0) return;
    if (Collider* water = CheckInWater()) _fsm->SetState(HeroStateNames::Swim, water);
}

// A ledge is grabbed with the input up, or in the air with the input ahead. Input up also tries
// the probes that look upwards when the side has no ledge; in the water those are the only ones
// used, so a swimmer has to point up.
void HeroController::TryGrabLedge(RaycastSide side) {
    if (CheckState(HeroStateNames::Climb)) return;
    if (!PointsUp() && (IsNearGround || !PointsAhead())) return;
    CornerComponent* corner = InWater ? nullptr : FindCorner(side);
    if (!corner && PointsUp()) corner = FindCorner(RaycastSide::Up);
    if (corner) _fsm->SetState(HeroStateNames::Climb, corner);
}

void HeroController::StandOrFall() {
    if (IsOnGround) {
        DistanceToFloor = 0;
        TimeInAir = 0;
        // A jump begins while IsOnGround is still true from the last tick, and without this
        // exception its upward speed would be wiped out.
        if (!_fsm->GetMaskBit(HeroControllerFsmState::JumpFlag)) Velocity.y = 0;
        return;
    }
    CharacterCommonLogic::GetDistanceToFloor(*Character);
    CharacterCommonLogic::ApplyGravity(*this);
    // For a hero who runs off an edge at speed. With a top speed of 10, a speed of 7.5 hops, while
    // 6 has to wait for the fall below.
    if (CanEnterToFalling() && DistanceToFloor >= Description().PlatformSmallJumpDistance &&
        std::abs(Velocity.x) > SmallJumpSpeedShare * MaxHorizontalSpeed) {
        _fsm->SetState(HeroStateNames::Jump, New<Box<int>>(JumpState::PerformSmallJump));
    }
    // CanEnterToFalling is asked again because the hop above may have put another state in place,
    // with its own answer.
    if (CanEnterToFalling() && TimeInAir >= FallDelay && DistanceToFloor > Description().FallDistance)
        _fsm->SetState(HeroStateNames::Jump, New<Box<int>>(JumpState::PerformFall));
}

void HeroController::TryHookWall(RaycastSide side) {
    // Cleared before the early return, so that near the ground or during the cooldown there is no
    // wall, and a clinging WallState lets go in its tick.
    IsNearWall = false;
    if (IsNearGround || WallHookCooldown > 0) return;
    WallComponent* wall = FindWall(side, CheckState(HeroStateNames::Wall));
    // The hero must be high enough and push towards the wall. Input down keeps it falling past.
    if (wall && DistanceToFloor > Description().FallDistance && PointsAhead() && !PointsDown())
        _fsm->SetState(HeroStateNames::Wall, wall);
}

Vector2 HeroController::ResolveShift(float deltaTime) {
    using namespace CharacterCommonLogic;
    namespace Group = RaycastGroupIdx;

    // These describe a single tick: they are cleared here and raised again by what the hero
    // touches now.
    IsNearPlatform = HasHorizontalCollision = IsNearGround = IsOnGround = IsNearCeil = false;
    Vector2 shift = Velocity * deltaTime;
    // Without the extra pull a hero walking downhill would leave the slope at each step and count
    // as in the air. With a tick of 0.02 it adds 0.04 downwards. A hero without horizontal speed
    // gets none.
    if (shift.x != 0 && (CheckIsOnInclinedSurface(*this))) {
        shift.y -= SlopeGrip * deltaTime;
    }
    CharacterView& character = *Character;
    // Each pass cuts down the same `shift` where something is in the way. The sides come first, so
    // the ceiling and floor passes work with the horizontal part that is really left.
    for (const int group : {Group::Slide, Group::Common}) ProcessCollisionLeft(character, group, shift);
    for (const int group : {Group::Slide, Group::Common}) ProcessCollisionRight(character, group, shift);
    for (const int group : {Group::Common, Group::Wall, Group::Ladder})
        ProcessCollisionCeil(character, group, shift);
    for (const int group : {Group::Slide, Group::Common, Group::Wall, Group::Ladder})
        ProcessCollisionFloor(character, group, shift);
    // The mark that lets a hero jump through a platform ends as soon as it comes down.
    if (shift.y < 0) ClearPlatformToJump(*this);
    return shift;
}

void HeroController::MoveBy(Vector2 shift) {
    // The floor is set before the offsets are worked out. They are added to the hero's own shift,
    // so a moving platform carries even a hero who stands still.
    PlatformCollection.SetPlatform(PlatformType::Floor, CharacterCommonLogic::GetColliderBelow(*Character));
    View().SetPosition(View().Position() + Vector3(PlatformCollection.CalcOffsets() + shift, 0));
}

void HeroController::ProbeSurroundings() {
    CheckIsNearPlatform(RaycastGroupIdx::Common);
    CheckIsNearPlatform(RaycastGroupIdx::Ladder);
    CheckIsLadderAbove();
    CheckIsLadderBelow();
    CheckIsOnClimbingWall();
}

void HeroController::SlowDown() {
    if (_fsm->GetMaskBit(HeroControllerFsmState::StopDecreaseSpeedFlag)) return;
    // Skidding round in RunTurn brakes by TurnTime. While an override of the slowdown is running,
    // it goes before the turn.
    const bool isSkidding = OverrideSlowDownTime <= 0 && CheckState(HeroStateNames::RunTurn);
    CharacterCommonLogic::DecreaseSpeed(*this, isSkidding ? Description().TurnTime : SlowdownTime());
}

bool HeroController::PointsAhead() const {
    return DirectionUtil::IsHorizontal(MoveVector, DirectionUtil::ToAxisDeflection(View().GetDirection()));
}

RaycastSide HeroController::FacingSide() const {
    return DirectionUtil::ToRaycastSide(View().GetDirection());
}

void HeroController::UpdateDirection() {
    if (!StopUpdateDirectionFlag) UpdateDirectionForce();
}

// Ignores StopUpdateDirectionFlag, for states that lock the facing and must turn the hero as they
// end. Only a change of sign turns it: after (1, 0) an input of (0.4, 0) does nothing and (-0.4,
// 0) turns. The remembered vector starts the comparison, not the view.
void HeroController::UpdateDirectionForce() {
    if (PointsSideways() && glm::sign(MoveVector.x) != glm::sign(LastHorizontalMoveVector.x))
        UpdateDirectionForce(MoveVector);
}

// Keeps the remembered vector and the view in step. If the view alone were turned, the comparison
// above would miss the next turn.
void HeroController::UpdateDirectionForce(Vector2 direction) {
    LastHorizontalMoveVector = direction;
    View().SetDirection(DirectionUtil::ToHorizontalDirection(direction));
}

CornerComponent* HeroController::FindCorner(RaycastSide side) {
    return FirstFrom<CornerComponent>(*this, RaycastGroupIdx::Corner, side);
}

WallComponent* HeroController::FindWall(RaycastSide side, bool onlyCheck) {
    bool found = false;
    WallComponent* wall = FirstFrom<WallComponent>(*this, RaycastGroupIdx::WallCheck, side, &found);
    IsNearWall = found;
    // A hero who already clings needs IsNearWall kept up to date, but must not be sent into the
    // Wall state again.
    return onlyCheck ? nullptr : wall;
}

LadderComponent* HeroController::FindLadder(RaycastSide side) {
    return FindCollisionWithFirst<LadderComponent>(RaycastGroupIdx::LadderCheck, MarkerMask, {side});
}

// Uses the left probes of the climbing wall group, and the first water they hit wins.
// TryEnterWater hands it to SwimState, which reads the surface from it.
Collider* HeroController::CheckInWater() {
    Collider* water = nullptr;
    VisitCollisions(RaycastGroupIdx::ClimbingWallCheck, LayerUtil::GetLayerMask(GameLayers::Water),
                    OwnDistance, 0, {RaycastSide::Left}, [&](const RayHit& hit) {
                        if (!water) water = hit.Collider;
                    });
    return water;
}

void HeroController::CheckIsNearPlatform(int raycastGroupIdx) {
    // Only ever raises the flag, so the calls for the two groups add up; ResolveShift is what
    // clears it.
    if (CheckCollisions(raycastGroupIdx, PlatformMask, {RaycastSide::Down})) IsNearPlatform = true;
}

void HeroController::CheckIsLadderAbove() {
    IsLadderAbove = FindLadder(RaycastSide::Up) != nullptr;
}

void HeroController::CheckIsLadderBelow() {
    IsLadderBelow = FindLadder(RaycastSide::Down) != nullptr;
}

void HeroController::CheckIsOnClimbingWall() {
    using enum RaycastSide;
    IsOnClimbingWall = CheckCollisionsWith<ClimbingWallComponent>(RaycastGroupIdx::ClimbingWallCheck,
                                                                  MarkerMask, {Up, Down, Left, Right});
}

// Marks each platform under the feet, not just the first, so a hero standing across the seam of
// two is held up by neither. False means that there is nothing below to drop through.
bool HeroController::MarkPlatformToFall() {
    bool found = false;
    VisitCollisions(RaycastGroupIdx::Common, PlatformMask, OwnDistance, 0, {RaycastSide::Down},
                    [&](const RayHit& hit) {
                        FallColliders.Add(hit.Collider);
                        found = true;
                    });
    return found;
}

CharacterViewPtr* HeroController::CheckIsContactedWithEnemy() {
    // A sliding hero passes enemies without contact, as SlideState sets this flag.
    if (IsDashing) return nullptr;
    const Collider& body = View().GetCollider(ColliderIdx::Common);
    for (Collider* collider : Physics::Overlap(body, LayerUtil::GetLayerMask(GameLayers::Enemy))) {
        auto* enemy = collider->GetSceneObject().GetComponent<CharacterViewPtr>();
        // Skips colliders without a character and enemies already dead, so a corpse does not hide
        // a living enemy behind it.
        if (enemy && enemy->Pointer && !enemy->Pointer->Model().IsDead()) return enemy;
    }
    return nullptr;
}

void HeroController::SetActive(bool active, const HeroControllerState* state) {
    // Forgotten both ways, so that the movement of a platform the hero stood on before does not
    // shift it later.
    PlatformCollection.SetPlatform(PlatformType::Floor, nullptr);
    if (active) {
        AttachControl();
        DisableCollisions = DisableGravity = false;
        // Before the state is taken over, so that buttons from this hero's last turn do not act in
        // the new one.
        ForgetButtons();
        if (state) CopyPrevControllerState(*state);
        else _fsm->SetState(HeroStateNames::Idle);
        // A key or a stick may be held with nobody told: since before this hero listened, as when a section
        // opens under a key held over its curtain, or by a hero who fell and let go of it. It would not be
        // told again until it moves.
        if (MoveVector == Vector2(0, 0)) MoveVector = _control->HeldMove();
        return;
    }
    DetachControl();
    // Must come before the change to Empty, because the exit from Swim reads the flag to leave out
    // its splash.
    if (CheckState(HeroStateNames::Swim)) SwimState::SetSkipNextWaterEffect(true);
    _fsm->SetState(HeroStateNames::Empty);
    TimeInAir = 0;
    // Must come after the change to Empty: leaving Swim or Wall sets DisableGravity back to false
    // and would undo this.
    DisableCollisions = DisableGravity = true;
    MoveVector = Velocity = {0, 0};
}

// Has to be called before SetActive(false), which clears the velocity and the input and leaves the
// state that is described here.
HeroControllerState HeroController::GetControllerState() const {
    HeroControllerState state;
    state.Velocity = Velocity;
    state.MoveVector = MoveVector;
    state.TimeInAir = TimeInAir;
    state.LastHorizontalMoveVector = LastHorizontalMoveVector;
    // A hero who has not moved yet still faces somewhere.
    if (LastHorizontalMoveVector.x == 0)
        state.LastHorizontalMoveVector = DirectionUtil::ToV2(View().GetDirection());
    state.IsRunning = CheckState(HeroStateNames::Run);
    if (const auto* sit = As<SitState>(_fsm->Current())) state.IsSitting = sit->IsSitting();
    if (const auto* swim = As<SwimState>(_fsm->Current())) {
        state.InWater = true;
        state.WaterCollider = swim->WaterCollider();
    }
    return state;
}

void HeroController::CopyPrevControllerState(const HeroControllerState& state) {
    TimeInAir = state.TimeInAir;
    Velocity = state.Velocity;
    MoveVector = state.MoveVector;
    // Sets the facing directly, without comparing signs, so the new hero looks the way the old one
    // did even if its own memory says otherwise.
    UpdateDirectionForce(state.LastHorizontalMoveVector);

    // From here the states are tried in order, sitting, swimming, running and at last idling; one
    // that is refused passes on to the next.
    if (state.IsSitting && _fsm->SetState(HeroStateNames::Sit, New<Box<bool>>(true))) return;
    if (state.InWater && state.WaterCollider) {
        // The exit of the hero before has already cleared the flag, so it is set again for this
        // entry.
        SwimState::SetSkipNextWaterEffect(true);
        if (_fsm->SetState(HeroStateNames::Swim, state.WaterCollider)) {
            // Cleared by hand, as this entry does not clear it; otherwise the hero's own way out
            // of the water would make no splash.
            SwimState::SetSkipNextWaterEffect(false);
            return;
        }
    }
    // A hero that has almost stopped starts out idling instead.
    if (state.IsRunning && std::abs(Velocity.x) > 1 && _fsm->SetState(HeroStateNames::Run)) return;
    _fsm->SetState(HeroStateNames::Idle);
}

void HeroController::OnHealthChange(const CoreParams&, const CharacterHandlerArgs& args) {
    // Death only cuts off the input here. The state changes later, in Tick once the hero is on the
    // ground, or in SwimState.
    if (GetHero().IsDead()) {
        DetachControl();
        ForgetButtons();
        MoveVector = {0, 0};
        OverrideDownfallVelocity = 0;
        return;
    }
    // Healing and unchanged health never make the hero flinch: from 80 to 75 goes on to the check
    // below, from 75 to 80 stops here. An attack, a flinch in progress, silent damage and water
    // also keep the present state.
    if (args.NewHealth >= args.OldHealth || IsAttacking || IsDamaged || IsSilentDamage || InWater) return;
    if (!HasMarker(MarkerEffectTag::Block) && !HasMarker(MarkerEffectTag::Parry))
        _fsm->SetState(HeroStateNames::Damage);
}

void HeroController::ForgetButtons() {
    BufferedJump = IsJumpPressing = IsSlidePressing = false;
    ResetDoubleJump();
}

bool HeroController::DisableControl() const {
    return _control->HasDisableCauses();
}

void HeroController::IncDisableControlCause(DisableControlCauseEnum cause) {
    _control->IncDisableControlCause(cause);
}

bool HeroController::CheckDisabledControlCause(DisableControlCauseEnum cause) {
    return _control->CheckDisabledControlCause(cause);
}

void HeroController::ClearDisableControlCause(DisableControlCauseEnum cause) {
    _control->ClearDisableControlCause(cause);
}

void HeroController::DecDisableControlCause(DisableControlCauseEnum cause) {
    _control->DecDisableControlCause(cause);
}

void HeroController::AttachControl() {
    // A second call while the wrapper is attached adds nothing, so handlers are not wired twice.
    if (!_control->IsAttached()) WireControl(true);
}

void HeroController::DetachControl() {
    WireControl(false);
}

// One list serves both directions, so that whatever is added is also removed. A handler wired
// elsewhere would stay behind after DetachControl.
void HeroController::WireControl(bool isConnected) {
    const auto wire = [&](PlayerControlWrapper::InputEvent& event, auto method) {
        if (isConnected) event.Add({this, method});
        else event.Remove({this, method});
    };
    wire(_control->MovePerformed, &HeroController::OnMovePerform);
    wire(_control->MoveCanceled, &HeroController::OnMoveCancel);
    wire(_control->SlideStarted, &HeroController::OnSlideStart);
    wire(_control->SlideCanceled, &HeroController::OnSlideCancel);
    wire(_control->JumpStarted, &HeroController::OnJumpStart);
    wire(_control->JumpCanceled, &HeroController::OnJumpCancel);
    wire(_control->AttackStarted, &HeroController::OnAttackStart);
    wire(_control->AttackCanceled, &HeroController::OnAttackCancel);
    wire(_control->PowerAttackStarted, &HeroController::OnPowerAttackStart);
    wire(_control->PowerAttackCanceled, &HeroController::OnPowerAttackCancel);
    wire(_control->Select1, &HeroController::OnSelect1);
    wire(_control->Select2, &HeroController::OnSelect2);
    wire(_control->Select3, &HeroController::OnSelect3);
}

void HeroController::OnMovePerform(const InputContext& context) {
    MoveVector = context.Value;
}

void HeroController::OnMoveCancel() {
    // Cleared first, so that the state already sees no input when it is told.
    MoveVector = {0, 0};
    CurrentState().CancelMovement();
}

void HeroController::OnSlideStart() {
    IsSlidePressing = true;
    CurrentState().PerformSlide();
}

void HeroController::OnSlideCancel() {
    IsSlidePressing = false;
    CurrentState().CancelSlide();
}

// Unlike a slide or an attack, a press is only recorded here and not passed to the state;
// CountDown turns its time into BufferedJump.
void HeroController::OnJumpStart() {
    if (GetHero().IsDead()) return;
    _startJumpTime = Time::Now();
    IsJumpPressing = true;
}

void HeroController::OnJumpCancel() {
    IsJumpPressing = false;
    _endJumpTime = Time::Now();
}

void HeroController::OnAttackStart() {
    CurrentState().PerformAttack();
}

void HeroController::OnAttackCancel() {
    CurrentState().CancelAttack();
}

void HeroController::OnPowerAttackStart() {
    CurrentState().PerformPowerAttack();
}

void HeroController::OnPowerAttackCancel() {
    CurrentState().CancelPowerAttack();
}

// Only announces the wish; changing the heroes is up to the listeners of the event.
void HeroController::OnSelect1() {
    if (CanSwitchHero()) GEvent::Call(Select1);
}

void HeroController::OnSelect2() {
    if (CanSwitchHero()) GEvent::Call(Select2);
}

void HeroController::OnSelect3() {
    if (CanSwitchHero()) GEvent::Call(Select3);
}

} // namespace Saltwake::World
