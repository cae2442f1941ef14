/*
 * Computes the flight of a projectile step by step, in one class per kind of path, with a factory
 * that picks the class from the description's type. A behaviour reads its start position and
 * heading from the scene object once, at construction, and from then on works on its own
 * PrevPosition, NextPosition, moving direction and Angle. The derived Move works out the new
 * position first and calls the base Move last, because the base measures spawn distances from the
 * new NextPosition and only then advances the clock. Moving the scene object to NextPosition is
 * left to the caller, except that the radial kind also places it once in its constructor.
 */
#include "World/Game.World/Projectiles/MoveBehaviours.h"

#include "Base/UnsavedRandom.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Utils/VectorUtils.h"
#include "World/Game.World/Characters/_Base/CharacterControllerBase.h"
#include "World/Game.World/Characters/_Base/CharacterView.h"
#include "World/Game.World/Characters/_Base/CharacterViewMappingBase.h"
#include "World/Game.World/WorldLevelData.h"

namespace Saltwake::World {
namespace {

using VectorExtensions::ToAngle;

// The type tag and the class of a description are separate facts, so the cast is checked: if they
// disagree, dynamic_cast gives null and Deref receives that instead of an object read as the wrong
// class.
template <class T>
const T& As(const MovingBehaviourDescription& description) {
    return Deref(dynamic_cast<const T*>(&description));
}

// Linear in time and not clamped: start 10 with acceleration -5 gives 0 after 2 seconds and a
// negative speed later, which moves the projectile backwards along its heading.
float Speed(float startSpeed, float acceleration, float elapsed) {
    return startSpeed + acceleration * elapsed;
}

// The order matters: the weak reference is tested before it is followed, and the view before
// anyone asks it for an aim point.
bool IsAlive(const Weak<CharacterView>& target) {
    return target && target->Alive() && target->View() && !target->Model().IsDead();
}

Vector3 AimPoint(const CharacterView& target) {
    return target.View()->GetTargetPosition();
}

/// The direction turned towards `to` by at most `maxDegrees`.
Vector3 RotateTowards(Vector3 from, Vector3 to, float maxDegrees) {
    // A zero vector has no angle. Without a goal the heading stays as it was; without a heading
    // the goal is taken at once, ignoring the turn limit.
    if (Math::Normalized(Vector2(to)) == Vector2(0, 0)) return from;
    if (Math::Normalized(Vector2(from)) == Vector2(0, 0)) return Math::Normalized(to);
    const float angle = Math::AngleOf(Vector2(from));
    // The clamp works on the signed difference, so it limits turns both ways. From 0 towards 90
    // degrees with a limit of 30 the result is 30; with a limit of 120 it is exactly 90, with no
    // overshoot.
    const float turn =
        Math::Clamp(Math::DeltaAngle(angle, Math::AngleOf(Vector2(to))), -maxDegrees, maxDegrees);
    return {Math::DirectionOf(angle + turn), 0};
}

/// Across the line of flight, on its upper side: the up of a look along `forward`.
Vector3 UpAcross(Vector3 forward) {
    const Vector3 along = Math::Normalized(forward);
    const Vector3 up(0, 1, 0);
    // Removes from world up the part that lies along the flight. For a heading of (0.6, 0.8) this
    // leaves (-0.48, 0.36), which normalises to (-0.8, 0.6). Flying left or right both give an
    // upward result.
    const Vector3 across = up - along * glm::dot(up, along);
    // Straight up or down leaves nothing of the up vector, so a quarter turn of the heading stands
    // in for it.
    if (glm::length(across) < 1e-6f) return {-along.y, along.x, 0};
    return Math::Normalized(across);
}

} // namespace

// Base

MoveBehaviourBase::MoveBehaviourBase(const MovingBehaviourDescription& description, SceneObject& transform)
    : _description(&description) {
    // The description is kept by pointer, so it has to outlive the behaviour.
    SetMovingDirection({Math::DirectionOf(transform.Rotation()), 0});
    if (description.Rotate) Angle = ToAngle(_movingDirection);
    // All three start at the spawn point, so the first spawn distance is measured from there.
    PrevPosition = NextPosition = _lastSpawnPosition = transform.Position();
    // A distance of zero or less switches that kind of spawning off for the whole flight.
    _spawnEmitter = description.EmitterData.Distance > 0;
    _spawnSurface = description.SurfaceData.Distance > 0;
}

// Directions set here are stored normalised, so callers may pass a plain displacement or a sum of
// vectors, and speed stays a separate factor.
void MoveBehaviourBase::SetMovingDirection(Vector3 direction) {
    _movingDirection = Math::Normalized(direction);
}

float MoveBehaviourBase::LifeTime() const {
    return _description->LifeTime;
}

void MoveBehaviourBase::Move(float dt) {
    // The distance is the straight line from the last spawn, not the length of the path. Emitter
    // and surface share _lastSpawnPosition, so a spawn of either kind restarts the count for both.
    // At most one of each kind is raised per call, however far the step went.
    if (_spawnEmitter &&
        glm::distance(_lastSpawnPosition, NextPosition) >= _description->EmitterData.Distance) {
        EmitterSpawned(NextPosition, 0);
        _lastSpawnPosition = NextPosition;
        if (_description->EmitterData.Once) _spawnEmitter = false;
    }
    if (_spawnSurface &&
        glm::distance(_lastSpawnPosition, NextPosition) >= _description->SurfaceData.Distance) {
        SurfaceSpawned(NextPosition);
        _lastSpawnPosition = NextPosition;
        if (_description->SurfaceData.Once) _spawnSurface = false;
    }
    // Advanced last, so derived classes that read Elapsed() before calling this see the time at
    // the start of the step; the first step therefore runs at StartSpeed.
    _elapsed += dt;
}

// Straight back along the flight, scattered by up to 10 whole degrees to either side.
float MoveBehaviourBase::LinearReflectedAngle() const {
    return Math::AngleOf(-Vector2(_movingDirection)) + static_cast<float>(UnsavedRandom::Range(-10, 10));
}

void MoveBehaviourBase::OnDrop() {
    EmitterSpawned.Clear();
    SurfaceSpawned.Clear();
    DroppableObjectBase::OnDrop();
}

// Linear

LinearMovingBehaviour::LinearMovingBehaviour(const LinearMovingBehaviourDescription& description,
                                             SceneObject& transform)
    : MoveBehaviourBase(description, transform), _linear(description) {}

void LinearMovingBehaviour::Move(float dt) {
    PrevPosition = NextPosition;
    NextPosition =
        PrevPosition + MovingDirection() * Speed(_linear.StartSpeed, _linear.Acceleration, Elapsed()) * dt;
    MoveBehaviourBase::Move(dt);
}

// Each flag mirrors one axis: a heading of (0.6, -0.8) with only y set becomes (0.6, 0.8). The
// speed is untouched, since it depends on elapsed time alone.
void LinearMovingBehaviour::Reflect(bool x, bool y) {
    Vector3 direction = MovingDirection();
    if (x) direction.x = -direction.x;
    if (y) direction.y = -direction.y;
    direction.z = 0;
    SetMovingDirection(direction);
    if (_linear.Rotate) Angle = ToAngle(MovingDirection());
}

// AutoTarget

AutoTargetMovingBehaviour::AutoTargetMovingBehaviour(const AutoTargetMovingBehaviourDescription& description,
                                                     SceneObject& transform, CharacterView* target)
    : MoveBehaviourBase(description, transform), _auto(description), _target(target),
      _rad(UnsavedRandom::Range(0.0f, 2 * Math::Pi)), _radius(description.StartRadius),
      _keepDirection(MovingDirection()) {}

bool AutoTargetMovingBehaviour::HasTarget() const {
    return IsAlive(_target);
}

void AutoTargetMovingBehaviour::Move(float dt) {
    const bool hadTarget = _hasTarget;
    PrevPosition = NextPosition;
    const bool now = HasTarget();
    _hasTarget = now;

    Vector3 aim;
    // Losing a target is final. From the step in which it dies or vanishes the projectile follows
    // its own last heading, even if the target would later pass the check again.
    if (hadTarget && !_lostTarget && !now) {
        aim = MovingDirection();
        _lostTarget = true;
    } else if (_lostTarget) {
        aim = MovingDirection();
    } else if (!now || _uncontrolled) {
        aim = _keepDirection;
    } else {
        aim = AimPoint(*_target) - PrevPosition;
        aim.z = 0;
        // Within one unit the aim is frozen and homing ends, so the projectile flies on through
        // the target and does not circle it. This step still uses the short aim, which is
        // normalised below.
        if (glm::length(aim) < 1) {
            _keepDirection = aim;
            _uncontrolled = true;
        }
    }

    // The sway is added to a unit heading, so it bends the direction and does not shift the
    // position by a distance. At a sine of 1 and a radius of 0.5 the heading tilts by about 27
    // degrees. The random starting phase keeps projectiles fired together from swaying in step.
    Vector3 offset = UpAcross(aim) * (std::sin(_rad) * _radius);
    // Without a target the aim is the previous heading, which already contains earlier sway, so
    // the offsets build on each other; a third of the size keeps that drift smaller.
    if (_lostTarget) offset /= 3.0f;
    SetMovingDirection(Math::Normalized(aim) + offset);
    _rad += _auto.SinFactor * dt;
    _radius = std::max(0.0f, _radius - _auto.DecreaseRadiusFactor * dt);
    Angle = ToAngle(MovingDirection());
    NextPosition =
        PrevPosition + MovingDirection() * Speed(_auto.StartSpeed, _auto.Acceleration, Elapsed()) * dt;
    MoveBehaviourBase::Move(dt);
}

// Radial

RadialMovingBehaviour::RadialMovingBehaviour(const RadialMovingBehaviourDescription& description,
                                             SceneObject& transform)
    : MoveBehaviourBase(description, transform), _radial(description), _alpha(Angle * Math::DegreesToRadians),
      _speed(description.StartSpeed), _worldLevelData(WorldLevelData::Running()) {
    // Puts the projectile on its circle before the first Move; the scene object still stands at
    // the spawn point and has to be moved along with it.
    InnerMove(description.StartRadius);
    transform.SetPosition(NextPosition);
}

void RadialMovingBehaviour::InnerMove(float radius) {
    // Between levels, and while the party is on its way, there is nobody to circle.
    if (!_worldLevelData || _worldLevelData->IsDestroying) return;
    const CharacterView* hero = _worldLevelData->Hero();
    if (!hero || !hero->View()) return;
    PrevPosition = NextPosition;
    // The centre is read anew each time, one unit above the hero's position, so the circle travels
    // with the hero. The heading set below is the real displacement and so includes the hero's own
    // movement.
    const Vector3 centre = hero->View()->Position() + Vector3(0, 1, 0);
    NextPosition = centre + Vector3(std::cos(_alpha), std::sin(_alpha), 0) * radius;
    SetMovingDirection(NextPosition - PrevPosition);
    Angle = ToAngle(MovingDirection());
}

void RadialMovingBehaviour::Move(float dt) {
    // The cap also applies to the start: a StartSpeed above FinalSpeed drops to FinalSpeed in the
    // first step. The speed is in radians per second, as it feeds the sine and cosine.
    _speed = std::min(_radial.FinalSpeed, _speed + _radial.Acceleration * dt);
    float radius = _radial.StartRadius + _addRadius;
    // Growth comes first, fluctuation only once FinalRadius is reached. With StartRadius 1,
    // FinalRadius 3 and RadiusIncrement 2 the circle widens for about a second, then swings around
    // the radius reached. The radius was read before the increment, so growth shows one step
    // later.
    if (_radial.FinalRadius > radius) {
        _addRadius += _radial.RadiusIncrement * dt;
    } else if (_radial.Fluctuation > 0) {
        if (_fluctuationSign) {
            _fluctuation += _radial.FluctuationSpeed * dt;
            if (_fluctuation >= _radial.Fluctuation) _fluctuationSign = false;
        } else {
            _fluctuation -= _radial.FluctuationSpeed * dt;
            if (_fluctuation <= -_radial.Fluctuation) _fluctuationSign = true;
        }
        radius += _fluctuation;
    }
    _alpha += _speed * dt;
    InnerMove(radius);
    MoveBehaviourBase::Move(dt);
}

// Gravity

GravityFakeProjectile::GravityFakeProjectile(Vector3 position, Vector2 size) {
    const Ref<SceneObject> object = SceneObject::Create("fp");
    auto& box = object->AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(size);
    ElasticityX = 0.6f;
    ElasticityY = 0.2f;
    // With physicLoop false, the body is advanced by the Tick call in
    // GravityMovingBehaviour::Move, which keeps it in step with the projectile.
    Setup(*object, position, /*physicLoop=*/false);
}

Vector3 GravityFakeProjectile::Position() const {
    return GetSceneObject() ? GetSceneObject()->Position() : Vector3();
}

void GravityFakeProjectile::OnDrop() {
    if (const Weak<SceneObject>& object = GetSceneObject()) object->Destroy();
    PhysicalObject::OnDrop();
}

GravityMovingBehaviour::GravityMovingBehaviour(const GravityMovingBehaviourDescription& description,
                                               SceneObject& transform)
    : MoveBehaviourBase(description, transform) {
    // Checked before the fake body is made, so a bad description leaves no extra scene object
    // behind.
    if (description.Size.size() < 2)
        throw ArgumentError("GravityMovingBehaviour/A thrown flight needs a \"size\" of two numbers or more");
    _fake =
        New<GravityFakeProjectile>(transform.Position(), Vector2(description.Size[0], description.Size[1]));
    _fake->Velocity = Vector2(MovingDirection()) * description.StartSpeed;
    _fake->GravityScale = description.GravityScale;
    Physical = true;
}

void GravityMovingBehaviour::Move(float dt) {
    _fake->Tick(dt);
    const Vector2 velocity = _fake->Velocity;
    // This compares the squared speed, so the limit is 0.1 units per second. Below it the
    // positions, heading and angle stay as they were, while the base Move still counts time.
    if (glm::dot(velocity, velocity) > 0.01f) {
        PrevPosition = NextPosition;
        SetMovingDirection({Math::Normalized(velocity), 0});
        if (Description().Rotate) Angle = ToAngle(MovingDirection());
        NextPosition = _fake->Position();
        // Angle was taken from the velocity above; the moving direction is then replaced by the
        // distance really covered, which can differ from the velocity after a collision.
        SetMovingDirection(NextPosition - PrevPosition);
    }
    MoveBehaviourBase::Move(dt);
}

// The behaviour owns the fake body and its scene object, so they have to go when the flight is
// dropped.
void GravityMovingBehaviour::OnDrop() {
    _fake->Drop();
    MoveBehaviourBase::OnDrop();
}

// Curve

CurveMovingBehaviour::CurveMovingBehaviour(const CurveMovingBehaviourDescription& description,
                                           SceneObject& transform, CharacterView* target,
                                           std::optional<Vector2> targetPosition)
    : MoveBehaviourBase(description, transform), _curve(description) {
    // A target with a view wins over a given position. For one in the air the curve ends a quarter
    // unit above the ground or platform found below it; if the ray of 100 units hits nothing, it
    // ends at the target's own position.
    if (target && target->View()) {
        const Vector3 position = target->View()->Position();
        _endPos = Vector2(position);
        if (target->Controller() && target->Controller()->IsOnGround) {
            _endPos += Vector2(0, 0.25f);
        } else if (const auto hit = Physics::Raycast(
                       Vector2(position) + Vector2(0, 1), {0, -1}, 100,
                       LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform}))) {
            _endPos = hit->Point + Vector2(0, 0.25f);
        }
    } else if (targetPosition) {
        _endPos = *targetPosition;
    } else {
        HasCourse = false;
        _endPos = Vector2(NextPosition);
    }
    _startPos = Vector2(NextPosition);
    // The control points lie three quarters of the way to the apex, so the curve stays below it.
    // From (0, 0) to (8, 0) with Up 4 the apex is (4, 4), the control points are (3, 3) and (5,
    // 3), and halfway the projectile is at (4, 2.25).
    const Vector2 apex = _startPos + (_endPos - _startPos) / 2.0f + Vector2(0, description.Up);
    _p1 = _startPos + (apex - _startPos) * 0.75f;
    _p2 = _endPos + (apex - _endPos) * 0.75f;
}

// A cubic Bezier curve in polynomial form: t = 0 gives p0 and t = 1 gives p3.
Vector2 CurveMovingBehaviour::GetPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3) {
    const Vector2 c = 3.0f * (p1 - p0);
    const Vector2 b = 3.0f * (p2 - p1) - c;
    const Vector2 a = p3 - p0 - c - b;
    return a * (t * t * t) + b * (t * t) + c * t + p0;
}

void CurveMovingBehaviour::Move(float dt) {
    PrevPosition = NextPosition;
    // StartSpeed is the share of the curve flown per second, whatever its length: 0.5 takes 2
    // seconds for a near or a far target. The cap on t holds the projectile at the end point
    // afterwards.
    float t = Elapsed() * _curve.StartSpeed;
    if (t > 0.99f) _isOnGround = true;
    t = std::min(t, 1.0f);
    NextPosition = {GetPoint(t, _startPos, _p1, _p2, _endPos), 0};
    SetMovingDirection(NextPosition - PrevPosition);
    MoveBehaviourBase::Move(dt);
}

float CurveMovingBehaviour::GetReflectedAngle() {
    return ToAngle(_startPos - _endPos);
}

// Target

TargetMovingBehaviour::TargetMovingBehaviour(const TargetMovingBehaviourDescription& description,
                                             SceneObject& transform, CharacterView* target)
    : MoveBehaviourBase(description, transform), _target(description), _character(target),
      _keepDirection(MovingDirection()) {}

void TargetMovingBehaviour::Move(float dt) {
    PrevPosition = NextPosition;
    _keepDirection = MovingDirection();
    Vector3 aim = _keepDirection;
    // Without a living target the aim equals the current heading, so the projectile flies straight
    // on.
    if (IsAlive(_character)) {
        const Vector3 point = AimPoint(*_character);
        aim = point - PrevPosition;
        aim.z = 0;
        // Closer than one unit it snaps onto the aim point and is done, and no further steering
        // takes place.
        if (glm::length(aim) < 1) {
            NextPosition = {point.x, point.y, 0};
            IsDone = true;
        }
    }
    if (!IsDone) {
        // Blends aim and old heading: with a modifier of 1, a heading of (1, 0) and an aim of (0,
        // 1) give 45 degrees. A larger modifier turns more sharply.
        SetMovingDirection(Math::Normalized(aim) * _target.StraightforwardModifier + MovingDirection());
        Angle = ToAngle(MovingDirection());
        NextPosition = PrevPosition +
                       MovingDirection() * Speed(_target.StartSpeed, _target.Acceleration, Elapsed()) * dt;
    }
    MoveBehaviourBase::Move(dt);
}

// TargetPosition

TargetPositionMovingBehaviour::TargetPositionMovingBehaviour(
    const TargetMovingBehaviourDescription& description, SceneObject& transform, Vector2 targetPosition)
    : MoveBehaviourBase(description, transform), _target(description), _targetPosition(targetPosition),
      _straightforwardDistance(glm::distance(PrevPosition, Vector3(targetPosition, 0))) {}

void TargetPositionMovingBehaviour::Move(float dt) {
    PrevPosition = NextPosition;
    const Vector3 target(_targetPosition, 0);
    const float distance = glm::distance(PrevPosition, target);
    // The turn rate in radians per second grows as the point gets nearer. With a modifier of 4 and
    // a start distance of 20 it is 0 at the start and 2 at distance 10. Within 8 units, 1000 lets
    // any usual step turn fully to the point.
    float rate =
        distance > 8 ? _target.StraightforwardModifier * (1 - distance / _straightforwardDistance) : 1000;
    // Negative when the projectile is farther away than at the start; a firm 10 then brings it
    // back round.
    if (rate < 0) rate = 10;
    if (distance < 1) {
        NextPosition = target;
        IsDone = true;
    }
    if (!IsDone) {
        SetMovingDirection(
            RotateTowards(MovingDirection(), target - PrevPosition, rate * dt * Math::RadiansToDegrees));
        Angle = ToAngle(MovingDirection());
        NextPosition = PrevPosition +
                       MovingDirection() * Speed(_target.StartSpeed, _target.Acceleration, Elapsed()) * dt;
    }
    MoveBehaviourBase::Move(dt);
}

// Factory

Ref<MoveBehaviourBase> MovingBehaviourFactory::Create(const MovingBehaviourDescription& description,
                                                      SceneObject& transform, CharacterView* target,
                                                      std::optional<Vector2> targetPosition, IContext&) {
    using enum MovingBehaviourType;
    switch (description.Type) {
    case Linear:
        return New<LinearMovingBehaviour>(As<LinearMovingBehaviourDescription>(description), transform);
    case AutoTarget:
        return New<AutoTargetMovingBehaviour>(As<AutoTargetMovingBehaviourDescription>(description),
                                              transform, target);
    case Radial:
        return New<RadialMovingBehaviour>(As<RadialMovingBehaviourDescription>(description), transform);
    case Gravity:
        return New<GravityMovingBehaviour>(As<GravityMovingBehaviourDescription>(description), transform);
    case Curve:
        return New<CurveMovingBehaviour>(As<CurveMovingBehaviourDescription>(description), transform, target,
                                         targetPosition);
    case Target:
        return New<TargetMovingBehaviour>(As<TargetMovingBehaviourDescription>(description), transform,
                                          target);
    case TargetPosition: {
        // The given position comes first, then the target's aim point. With neither, the point is
        // the projectile's own place.
        Vector2 point = Vector2(transform.Position());
        if (targetPosition) point = *targetPosition;
        else if (target && target->View()) point = Vector2(AimPoint(*target));
        return New<TargetPositionMovingBehaviour>(As<TargetMovingBehaviourDescription>(description),
                                                  transform, point);
    }
    }
    // Reached only by a type that none of the cases handles.
    throw ArgumentError("MovingBehaviourFactory::Create");
}

} // namespace Saltwake::World
