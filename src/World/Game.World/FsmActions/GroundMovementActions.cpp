/*
 * Moves walking characters by setting animator bools on entry, steering on each tick and putting
 * the idle pose back in OnFinish. The two runs that end with a stopping animation share a small
 * protocol: they swap Run for RunEnd, then wait until the animation clears RunEnd before they
 * leave. Most steering goes through the character's controller, while the townsperson's stroll
 * works directly on a rigid body and casts its own rays. Distances are in world units and times in
 * seconds, counted down or up by the frame's delta. The turning and gravity actions do their work
 * on entry and, unless cyclical, finish there.
 */
#include "World/Game.World/FsmActions/GroundMovementActions.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Characters/_Base/AnimationHash.h"
#include "World/Game.World/Characters/_Base/CharacterCommonLogic.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World {

using namespace AnimationHash;

namespace {

float DistanceTo(const CharacterView& hero, Vector3 position, bool onlyX) {
    const Vector3 heroPosition = hero.View()->Position();
    // For a hero 3 across and 4 up this gives 3 along x only, and 5 otherwise.
    return onlyX ? std::abs(heroPosition.x - position.x) : glm::distance(heroPosition, position);
}

} // namespace

FsmGoToPlayerAction::FsmGoToPlayerAction(const RawNode& node)
    : FsmCharacterAction(node), _distance(node.GetFloat("d")), _speed(node.GetFloat("s")),
      _onlyX(node.GetBool("x")) {}

bool FsmGoToPlayerAction::IsNear(const CharacterView& hero) const {
    return _distance >= DistanceTo(hero, Position(), _onlyX);
}

void FsmGoToPlayerAction::OnEnter() {
    _runEnd = false;
    FindActors();
    ResetBools();
    SetBool(Run, true);
    const CharacterView* hero = Hero();
    // Entry measures along x whatever "x" says, so a hero straight overhead counts as reached at
    // once, without the height test that OnTick makes.
    if (hero && _distance >= DistanceTo(*hero, Position(), /*onlyX=*/true)) ExitWithEvent(Reached);
}

void FsmGoToPlayerAction::OnTick() {
    const CharacterView* hero = Hero();
    if (!hero) return;
    const Vector3 towards = PositionOf(*hero) - Position();
    Face(towards);

    if (!_runEnd) {
        if (!IsNear(*hero)) {
            SetBool(Idle, false);
            SetBool(Run, true);
            SetBool(RunEnd, false);
            MoveX(DirectionUtil::ToHorizontalDirection(towards), _speed);
            return;
        }
        // Marks that the stop has begun, so the swap from Run to RunEnd happens once and later
        // ticks only wait for the animation.
        _runEnd = true;
        if (GetBool(Run)) {
            SetBool(Run, false);
            SetBool(RunEnd, true);
        }
    }
    // The run-end animation clears its bool itself.
    if (GetBool(RunEnd)) return;
    if (std::abs(towards.y) < 1) {
        ExitWithEvent(Reached);
        return;
    }
    // Near, but on another level of the ground: it stands and looks, and tries again.
    SetBool(Idle, true);
    // With "d" 2 and "x" set, a hero 1 across and 3 up is near but fails the height test. The next
    // tick comes back here, as Run is already off and no second run-end starts; once the hero is
    // over 2 away, the run resumes.
    _runEnd = false;
}

void FsmGoToPlayerAction::OnFinish() {
    // The bools live on the character's animator, so with the character gone there is nothing to
    // restore.
    if (!HasCharacter()) return;
    SetBool(Idle, true);
    SetBool(Run, false);
    SetBool(RunEnd, false);
}

FsmGoFromPlayerAction::FsmGoFromPlayerAction(const RawNode& node)
    : FsmCharacterAction(node), _animation(node.GetString("a")),
      _animationHash(Strings::StableHash(_animation)), _distance(node.GetFloat("d")),
      _speed(node.GetFloat("s")), _onlyX(node.GetBool("x")), _faceHero(node.GetBool("f")) {
    // Without a name the hash would stand for no parameter, so the mistake is reported when the
    // action is built, not when it runs.
    if (_animation.empty()) throw ArgumentError("FsmGoFromPlayerAction::ctor/Animation is not set");
}

bool FsmGoFromPlayerAction::IsNear(const CharacterView& hero) const {
    return _distance >= DistanceTo(hero, Position(), _onlyX);
}

void FsmGoFromPlayerAction::OnEnter() {
    FindActors();
    ResetBools();
    SetBool(_animationHash, true);
    const CharacterView* hero = Hero();
    // No hero, or one already far enough, means there is nothing to back away from.
    if (!hero || !IsNear(*hero)) ExitWithEvent(Reached);
}

void FsmGoFromPlayerAction::OnTick() {
    const CharacterView* hero = Hero();
    if (!hero) return;
    const HorizontalDirection towardsHero =
        DirectionUtil::ToHorizontalDirection(PositionOf(*hero) - Position());
    // Only the facing depends on "f"; the movement below leads away from the hero in both cases.
    View().SetDirection(_faceHero ? towardsHero : DirectionUtil::Inverse(towardsHero));
    if (IsNear(*hero)) {
        SetBool(Idle, false);
        SetBool(_animationHash, true);
        MoveX(DirectionUtil::Inverse(towardsHero), _speed);
        return;
    }
    SetBool(Idle, true);
    SetBool(_animationHash, false);
    ExitWithEvent(Reached);
}

void FsmGoFromPlayerAction::OnFinish() {
    if (!HasCharacter()) return;
    SetBool(Idle, true);
    SetBool(_animationHash, false);
}

FsmGoToLastSeenPlayerPositionAction::FsmGoToLastSeenPlayerPositionAction(const RawNode& node)
    : FsmCharacterAction(node), _speed(node.GetFloat("s")), _keepHeight(node.GetBool("x")),
      _followTime(node.GetFloat("t")) {}

void FsmGoToLastSeenPlayerPositionAction::TakeTarget() {
    const CharacterView* hero = Hero();
    if (!hero) return;
    _lastPlayerPosition = PositionOf(*hero);
    // Taking its own height leaves only the horizontal part of the way to the hero.
    if (_keepHeight) _lastPlayerPosition.y = Position().y;
}

void FsmGoToLastSeenPlayerPositionAction::OnEnter() {
    _runEnd = false;
    FindActors();
    SetBool(Idle, false);
    // The fallback when there is no hero: the target is its own place, so the first tick has no
    // distance to run and goes straight to stopping.
    _lastPlayerPosition = Position();
    TakeTarget();
}

void FsmGoToLastSeenPlayerPositionAction::OnTick() {
    _elapsedTime += LTime::DeltaTime();
    // With "t" 0.5 and ticks of 0.2 s, the target is renewed at 0.2 and 0.4, and from 0.6 on it
    // stays fixed.
    if (_elapsedTime < _followTime) TakeTarget();
    const Vector3 towards = _lastPlayerPosition - Position();
    Face(towards);

    if (std::abs(towards.x) > 1) {
        // The target can move away again while it is still followed, so a stop already begun is
        // called off.
        _runEnd = false;
        SetBool(Run, true);
        SetBool(RunEnd, false);
        MoveX(DirectionUtil::ToHorizontalDirection(towards), _speed);
    } else if (!_runEnd) {
        _runEnd = true;
        if (GetBool(Run)) {
            SetBool(Run, false);
            SetBool(RunEnd, true);
        }
    }
    // If Run was not on, RunEnd was not started here either, and the action can leave in this same
    // tick.
    if (_runEnd && !GetBool(RunEnd)) ExitWithEvent(PositionReached);
}

void FsmGoToLastSeenPlayerPositionAction::OnFinish() {
    // Reset ahead of the character test, so the next entry gets its full following time even if
    // this run lost its character.
    _elapsedTime = 0;
    if (!HasCharacter()) return;
    SetBool(Idle, true);
    SetBool(Run, false);
    SetBool(RunEnd, false);
}

FsmMoveRandomAction::FsmMoveRandomAction(const RawNode& node)
    : FsmCharacterAction(node), _from(node.GetFloat("f")), _to(node.GetFloat("t")),
      _speed(node.GetFloat("s")), _run(node.GetBool("r")) {}

void FsmMoveRandomAction::OnEnter() {
    FindActors();
    // The distance becomes a time: 6 units at speed 3 last 2 s. An obstacle on the way shortens
    // the stretch but not the time.
    _time = UnsavedRandom::Range(_from, _to) / _speed;
    _direction = View().GetDirection();
    _movingAnimation = _run ? Run : Walk;
    SetBool(Idle, false);
    SetBool(_movingAnimation, true);
}

void FsmMoveRandomAction::OnTick() {
    _time -= LTime::DeltaTime();
    if (_time > 0) MoveX(_direction, _speed);
    else ExitWithEvent(StopMoving);
}

void FsmMoveRandomAction::OnFinish() {
    if (!HasCharacter()) return;
    // Clears the bool chosen on entry, Run or Walk, and leaves the other alone.
    SetBool(_movingAnimation, false);
    SetBool(Idle, true);
}

FsmNpcWalkingAction::FsmNpcWalkingAction(const RawNode& node)
    : FsmActionBase(node), _speed(node.GetFloat("sp")) {}

void FsmNpcWalkingAction::OnEnter() {
    _walking = false;
    _transform = GetFsm().GetObject<SceneObject>("go!self").Get();
    // The body is looked up once in the action's life, and a failed lookup is not repeated either.
    if (!std::exchange(_lookedUp, true)) _rigidBody = _transform->GetComponent<RigidBody>();
    _checkTime = 0;

    const float x = _transform->Position().x;
    _walkEndX = x + static_cast<float>(UnsavedRandom::Range(-20, 20));
    // An end drawn exactly at x counts as left, so the direction is never zero.
    _direction = _walkEndX > x ? 1.f : -1.f;
    // Leaving here keeps _walking false, which makes any later tick do nothing.
    if (!CheckWay()) return;
    _walking = true;
    _transform->SetLocalScale({_direction, 1, 1});
}

// Facing right from (10, 0), the first ray checks from (10, 1) to (12, 1) for a wall, the second
// from (12, 1) down to (12, -1) for ground to step on. A wall or a gap ends the walk.
bool FsmNpcWalkingAction::CheckWay() {
    const Vector2 position = _transform->Position();
    const bool blocked =
        Physics::Raycast(position + Vector2(0, 1), {_direction, 0}, 2, CharacterCommonLogic::FloorMask)
            .has_value();
    const bool surface =
        Physics::Raycast(position + Vector2(2 * _direction, 1), {0, -1}, 2, CharacterCommonLogic::FloorMask)
            .has_value();
    if (!blocked && surface) return true;
    ExitWithEvent(CantWalk);
    return false;
}

void FsmNpcWalkingAction::OnTick() {
    if (!_walking || !_transform) return;
    _checkTime -= LTime::DeltaTime();
    if (_checkTime <= 0) {
        _checkTime = 0.2f;
        if (!CheckWay()) return;
    }
    // Only the horizontal speed is replaced; the vertical one is kept so that falling goes on
    // undisturbed.
    if (_rigidBody) _rigidBody->SetVelocity({_speed * _direction, _rigidBody->Velocity().y});
    const float x = _transform->Position().x;
    // The comparison follows the direction, since a single step may carry the walker past the end
    // without touching it.
    if ((_direction > 0 && x > _walkEndX) || (_direction < 0 && x < _walkEndX)) Finish();
}

void FsmNpcWalkingAction::OnFinish() {
    // A body keeps its velocity, so without this the walker would slide on after the action.
    if (_rigidBody) _rigidBody->SetVelocity({0, _rigidBody->Velocity().y});
}

void FsmTurnToPlayerAction::OnEnter() {
    FindActors();
    Turn();
    if (!Cyclical()) {
        Finish();
        return;
    }
    SetTimer("tick", {this, &FsmTurnToPlayerAction::Turn}, 0.2f, /*once=*/false);
}

void FsmTurnToPlayerAction::Turn() {
    // The timer calls this between entries, when the hero or the character may have gone; that
    // turn is then skipped.
    if (const CharacterView* hero = Hero(); hero && HasCharacter())
        Face(Vector2(PositionOf(*hero) - Position()));
}

void FsmTurnRandomAction::OnEnter() {
    FindActors();
    View().SetDirection(UnsavedRandom::Value() > 0.5f ? HorizontalDirection::Left
                                                      : HorizontalDirection::Right);
    Finish();
}

void FsmSetGravityAction::OnEnter() {
    FindActors();
    // The node says whether gravity is on, the controller whether it is off, hence the negation.
    // OnFinish does not undo it, so the setting outlasts the action.
    Controller().DisableGravity = !_gravity;
    Finish();
}

} // namespace Saltwake::World
