/*
 * Moves flying characters around the hero by smoothing their position towards a point that is
 * worked out again on each tick. Most of the actions pass a velocity member into the shared
 * smoothing step, which updates it, so the motion stays continuous from tick to tick. The pursuits
 * also leave when the hero turns invisible, and the linear one trades velocity with the controller
 * when it stops and starts. Smoothing uses the engine's frame time, while waits and turning use
 * the loop's own delta.
 */
#include "World/Game.World/FsmActions/FlyingActions.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Scene/Time.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/CalculatorResults.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Runtime/ZelmoFrameworkV2/Loops/Loops.h"
#include "World/Game.World/Characters/Npcs/FlyingEnemyController.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"

namespace Saltwake::World {

// Writes the position directly rather than through the controller's velocity, and keeps z. The
// caller must pass the same velocity variable each time, as the smoothing reads and updates it.
void FsmFlyActionBase::SmoothMove(Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed) const {
    const Vector3 position = Position();
    const Vector2 next =
        Math::SmoothDamp(Vector2(position), target, velocity, smoothTime, maxSpeed, Time::DeltaTime());
    View().SetPosition(position + Vector3(next - Vector2(position), 0));
}

// True means the action has been left and the caller must return at once. A missing hero gives
// false, so callers still need their own null test.
bool FsmFlyActionBase::LeaveIfTargetLost() {
    CharacterView* hero = Hero();
    if (!hero) return false;
    const auto invisibility = hero->Model().EffectCalculators().Calculate(InvisibilityCalculatorResult());
    return invisibility.Has && ExitWithEvent("LostTarget");
}

void FsmFlyApproachToPlayerAction::OnTick() {
    if (const CharacterView* hero = Hero())
        SmoothMove(TargetPositionOf(*hero), _previousSpeed, 0.5f, _maxSpeed);
}

// _sqrDistance is computed from _distance, so _distance must stay declared before it in the class.
FsmFlyLinearPursuitAction::FsmFlyLinearPursuitAction(const RawNode& node)
    : FsmFlyActionBase(node), _maxSpeed(node.GetFloat("s")), _distance(node.GetFloat("d")),
      _smoothTime(node.GetFloat("t")), _sqrDistance(_distance * _distance) {}

void FsmFlyLinearPursuitAction::OnTick() {
    if (LeaveIfTargetLost()) return;
    const CharacterView* hero = Hero();
    if (!hero) return;
    const Vector2 aim = TargetPositionOf(*hero);
    const Vector2 position = Position();
    const Vector2 offset = aim - position;
    if (glm::dot(offset, offset) >= _sqrDistance) {
        if (_stopped) {
            // While coasting, the controller changed the velocity; taking it over lets the
            // smoothing go on from the real speed without a jerk.
            _previousVelocity = Controller().Velocity;
            _stopped = false;
        }
        // Aims at the hero's height, on the flyer's own side: with a distance of 3 and the hero at
        // x 10, a flyer at 4 heads for 7 and one at 16 for 13.
        const float x = aim.x < position.x ? aim.x + _distance : aim.x - _distance;
        SmoothMove({x, aim.y}, _previousVelocity, _smoothTime, _maxSpeed);
    } else if (!_stopped) {
        // Near enough: the controller coasts on and slows it down.
        Controller().Velocity = _previousVelocity;
        // The velocity is handed over once; repeating it on each tick would undo the controller's
        // slowing.
        _stopped = true;
    }
}

void FsmFlyLinearPursuitAction::OnFinish() {
    _stopped = false;
    _previousVelocity = {};
}

FsmFlyPursuitAction::FsmFlyPursuitAction(const RawNode& node)
    : FsmFlyActionBase(node), _minRadius(node.GetFloat("minR")), _maxRadius(node.GetFloat("maxR")),
      _rotationSpeed(node.GetFloat("rs")), _maxSpeed(node.GetFloat("maxS")),
      _radiusTime(node.GetFloat("rt")) {}

void FsmFlyPursuitAction::OnEnter() {
    FindActors();
    _clampedRotationSpeed = std::min(_rotationSpeed, _maxSpeed);
    _rotationDirection = UnsavedRandom::Value() > 0.5f ? 1.f : -1.f;
    // The radius starts and ends its period at the least value and peaks halfway: with 2, 4 and a
    // period of 6 it is 2 at 0, 4 at 3 and 2 again at 6.
    _curve = Curve::Linear(0, _minRadius, _radiusTime, _minRadius);
    _curve.AddKey(_radiusTime / 2, _maxRadius);
    // A random shift in time keeps flyers that share the same settings from breathing in step.
    _random = UnsavedRandom::Value() * _radiusTime;
}

float FsmFlyPursuitAction::Radius() const {
    const float time = Time::Now() - _random;
    // A period of zero or less skips the wrap, which would otherwise divide by it.
    return _curve.Evaluate(_radiusTime > 0 ? Math::Repeat(time, _radiusTime) : 0);
}

void FsmFlyPursuitAction::OnTick() {
    const CharacterView* hero = Hero();
    if (!hero) return;
    const Vector2 aim = TargetPositionOf(*hero);
    if (LeaveIfTargetLost()) return;
    const Vector2 position = Position();
    const float radius = Radius();
    const float distance = glm::distance(position, aim);
    const Vector2 toHero = distance > 1e-5f ? (aim - position) / distance : Vector2();

    // Beyond twice the radius the flyer heads straight for the nearest point of the ring. Coming
    // back from circling, it is marked as approaching again.
    if (distance > 2 * radius) {
        if (_isRotationStarted) {
            _isRotationStarted = false;
            _isOnApproach = true;
        }
        SmoothMove(aim - radius * toHero, _previousSpeed, 0.5f, _maxSpeed);
        return;
    }
    if (!_isRotationStarted) {
        _isRotationStarted = true;
        // The offset from hero to flyer, so that the circling starts on the side where the flyer
        // already is.
        _previousDirection = -radius * toHero;
    }
    float arc;
    // Until it is within 1.1 radii, the ring point advances only as fast as the flyer really
    // moves; after that the set rotation speed takes over.
    if (distance > 1.1f * radius && _isOnApproach) {
        arc = glm::length(_previousSpeed) * LTime::DeltaTime();
    } else {
        _isOnApproach = false;
        arc = _clampedRotationSpeed * LTime::DeltaTime();
    }
    // Arc over radius is the angle in radians: an arc of 0.1 on a radius of 2 is 0.05, or about
    // 2.9 degrees. A zero radius gives no turn.
    const float angle = radius > 0 ? arc / radius * Math::RadiansToDegrees * _rotationDirection : 0;
    // The old direction is scaled to the present radius first, because the radius changes between
    // ticks.
    _previousDirection = Math::Rotated(radius * Math::Normalized(_previousDirection), angle);
    SmoothMove(aim + _previousDirection, _previousSpeed, 0.5f, _maxSpeed);
}

FsmFlyThruPlayerAction::FsmFlyThruPlayerAction(const RawNode& node)
    : FsmFlyActionBase(node), _maxSpeed(node.GetFloat("ms")), _waitTime(node.GetFloat("wt")),
      _smoothTime(node.GetFloat("ht")), _length(node.GetFloat("al")) {}

void FsmFlyThruPlayerAction::OnEnter() {
    FindActors();
    const CharacterView* hero = Hero();
    const Vector2 towards = hero ? Vector2(TargetPositionOf(*hero) - TargetPosition()) : Vector2();
    _attackDistance = Math::Normalized(towards) * _length;
    // The length is fixed, whatever the hero's distance: with 6 units and a hero 4 away, the dash
    // runs on about 2 past it.
    _targetPosition = Vector2(Position()) + _attackDistance;
    _lock = false;
}

void FsmFlyThruPlayerAction::OnTick() {
    if (_lock) return;
    _timeElapsed += LTime::DeltaTime();
    if (_timeElapsed < _waitTime) return;
    SmoothMove(_targetPosition, _previousSpeed, _smoothTime, _maxSpeed);
    const Vector2 left = _targetPosition - Vector2(Position());
    // 0.04 is 0.2 squared. Smoothing slows down as it nears its target, so the dash counts as done
    // at that distance.
    if (glm::dot(left, left) < 0.04f) {
        _lock = true;
        Finish();
    }
}

void FsmFlyThruPlayerAction::OnFinish() {
    // Without this the next run would skip its wait.
    _timeElapsed = 0;
    _previousSpeed = {};
}

FsmFlyStopWhenInSectorAction::FsmFlyStopWhenInSectorAction(const RawNode& node)
    : FsmFlyActionBase(node), _minAngle(node.GetFloat("mina")), _maxAngle(node.GetFloat("maxa")),
      _time(node.GetFloat("t")) {}

void FsmFlyStopWhenInSectorAction::OnTick() {
    _timeElapsed += LTime::DeltaTime();
    if (_timeElapsed < _time) return;
    const CharacterView* hero = Hero();
    if (!hero) return;
    const Vector2 fromHero = Vector2(Position() - TargetPositionOf(*hero));
    // Signed about the axis (0, 0, -1): clockwise turns count as positive.
    const float a = -Math::SignedAngle(fromHero, {-1, 0});
    // With limits of 30 and 60, a flyer up and right of the hero at 45 degrees has b = 45, and one
    // up and left has a = -45; both are inside. The limits themselves are outside.
    const float b = -Math::SignedAngle(fromHero, {1, 0});
    const bool inSector = (-_maxAngle < a && a < -_minAngle) || (_minAngle < b && b < _maxAngle);
    // The draw comes on every tick, inside the sector or not, so that the flyers keep their rhythm.
    const bool drawn = UnsavedRandom::Range(1, 25) == 1;
    if (inSector && drawn) ExitWithEvent(InAttackSector);
}

void FsmFlySpinningAction::OnEnter() {
    FindActors();
    // A controller of another kind is left as it is, and the action still finishes on entry.
    if (auto* flyer = As<FlyingEnemyController>(&Controller())) flyer->IsSpinning = _spinning;
    Finish();
}

} // namespace Saltwake::World
