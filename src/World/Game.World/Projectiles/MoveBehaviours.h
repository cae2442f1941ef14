#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.World/Library.h"
#include "World/Game.World/Projectiles/PhysicalObject.h"

#include <optional>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::Models {
struct AutoTargetMovingBehaviourDescription;
struct CurveMovingBehaviourDescription;
struct GravityMovingBehaviourDescription;
struct LinearMovingBehaviourDescription;
struct MovingBehaviourDescription;
struct RadialMovingBehaviourDescription;
struct TargetMovingBehaviourDescription;
} // namespace Saltwake::Models

namespace Saltwake::World {

class CharacterView;
class WorldLevelData;

/// The flight law of one projectile. Each pass moves it from `PrevPosition` to `NextPosition`, and asks, at
/// the distances that its description sets, for the projectile's explosion and surface to be left behind.
/// The projectile owns it and sweeps its collider along that path.
class MoveBehaviourBase : public DroppableObjectBase {
public:
    /// Where, and the start radius of the explosion.
    Signal<Vector3, float> EmitterSpawned;
    Signal<Vector3> SurfaceSpawned;

    /// Degrees about z, for the sprite.
    float Angle = 0;
    Vector3 PrevPosition;
    Vector3 NextPosition;
    /// The flight bounces by itself, so the projectile leaves bounces to it.
    bool Physical = false;
    /// It has arrived at its target.
    bool IsDone = false;
    /// False for a flight that found nowhere to go; its projectile ends at once.
    bool HasCourse = true;

    /// A unit vector, or zero.
    Vector3 MovingDirection() const { return _movingDirection; }
    /// Normalises; a vector of length 0.00001 or less becomes zero.
    void SetMovingDirection(Vector3 direction);
    float Rotation() const { return Angle; }
    float LifeTime() const;
    float Elapsed() const { return _elapsed; }

    virtual bool Collided() const { return false; }
    virtual bool IsOnGround() const { return false; }
    /// The start angle of a parried copy.
    virtual float GetReflectedAngle() = 0;
    /// Mirrors the flight at a wall (`x`) and at a floor or ceiling (`y`).
    virtual void Reflect(bool /*x*/, bool /*y*/) {}
    /// Each kind sets the new positions and then calls this.
    virtual void Move(float dt);

    void CallEmitterSpawn(Vector3 position) { EmitterSpawned(position, 0); }
    void CallSurfaceSpawn(Vector3 position) { SurfaceSpawned(position); }

protected:
    MoveBehaviourBase(const MovingBehaviourDescription& description, SceneObject& transform);

    /// Backwards, give or take ten degrees.
    float LinearReflectedAngle() const;
    const MovingBehaviourDescription& Description() const { return *_description; }
    void OnDrop() override;

private:
    Ref<const MovingBehaviourDescription> _description;
    Vector3 _movingDirection;
    Vector3 _lastSpawnPosition;
    float _elapsed = 0;
    bool _spawnEmitter = false;
    bool _spawnSurface = false;
};

/// Straight on, speeding up by `Acceleration`.
class LinearMovingBehaviour final : public MoveBehaviourBase {
public:
    LinearMovingBehaviour(const LinearMovingBehaviourDescription& description, SceneObject& transform);

    void Move(float dt) override;
    void Reflect(bool x, bool y) override;
    float GetReflectedAngle() override { return LinearReflectedAngle(); }

private:
    const LinearMovingBehaviourDescription& _linear;
};

/// Homes in on a character, weaving across its line; goes straight once close, and keeps its heading once
/// the target is gone.
class AutoTargetMovingBehaviour final : public MoveBehaviourBase {
public:
    AutoTargetMovingBehaviour(const AutoTargetMovingBehaviourDescription& description, SceneObject& transform,
                              CharacterView* target);

    void Move(float dt) override;
    float GetReflectedAngle() override { return LinearReflectedAngle(); }

private:
    bool HasTarget() const;

    const AutoTargetMovingBehaviourDescription& _auto;
    Weak<CharacterView> _target;
    float _rad;
    float _radius;
    bool _hasTarget = false;
    bool _lostTarget = false;
    Vector3 _keepDirection;
    bool _uncontrolled = false;
};

/// Circles the current hero, on a radius that grows and then breathes.
class RadialMovingBehaviour final : public MoveBehaviourBase {
public:
    RadialMovingBehaviour(const RadialMovingBehaviourDescription& description, SceneObject& transform);

    void Move(float dt) override;
    float GetReflectedAngle() override { return LinearReflectedAngle(); }

private:
    void InnerMove(float radius);

    const RadialMovingBehaviourDescription& _radial;
    bool _fluctuationSign = true;
    float _fluctuation = 0;
    float _alpha;
    float _addRadius = 0;
    float _speed;
    Ref<WorldLevelData> _worldLevelData;
};

/// The hidden body that carries a ballistic projectile.
class GravityFakeProjectile final : public PhysicalObject {
public:
    GravityFakeProjectile(Vector3 position, Vector2 size);

    Vector3 Position() const;
    void Tick(float dt) { ManualPhysicTick(dt); }

private:
    void OnDrop() override;
};

/// Thrown: falls under gravity and bounces off the ground by itself.
class GravityMovingBehaviour final : public MoveBehaviourBase {
public:
    GravityMovingBehaviour(const GravityMovingBehaviourDescription& description, SceneObject& transform);

    void Move(float dt) override;
    bool Collided() const override { return _fake->Collided; }
    bool IsOnGround() const override { return _fake->IsOnGround; }
    float GetReflectedAngle() override { return LinearReflectedAngle(); }

    GravityFakeProjectile& FakeProjectile() const { return *_fake; }

private:
    void OnDrop() override;

    Ref<GravityFakeProjectile> _fake;
};

/// An arc that lands at a character's feet, or at a given point when there is no character.
class CurveMovingBehaviour final : public MoveBehaviourBase {
public:
    CurveMovingBehaviour(const CurveMovingBehaviourDescription& description, SceneObject& transform,
                         CharacterView* target, std::optional<Vector2> targetPosition);

    /// The cubic Bézier through four points.
    static Vector2 GetPoint(float t, Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3);

    void Move(float dt) override;
    bool IsOnGround() const override { return _isOnGround; }
    float GetReflectedAngle() override;

    Vector2 EndPosition() const { return _endPos; }

private:
    const CurveMovingBehaviourDescription& _curve;
    Vector2 _endPos;
    Vector2 _startPos;
    Vector2 _p1;
    Vector2 _p2;
    bool _isOnGround = false;
};

/// Steers onto a character.
class TargetMovingBehaviour final : public MoveBehaviourBase {
public:
    TargetMovingBehaviour(const TargetMovingBehaviourDescription& description, SceneObject& transform,
                          CharacterView* target);

    void Move(float dt) override;
    float GetReflectedAngle() override { return LinearReflectedAngle(); }

private:
    const TargetMovingBehaviourDescription& _target;
    Weak<CharacterView> _character;
    Vector3 _keepDirection;
};

/// Steers onto a point: slowly while far, sharply within 8 units.
class TargetPositionMovingBehaviour final : public MoveBehaviourBase {
public:
    TargetPositionMovingBehaviour(const TargetMovingBehaviourDescription& description, SceneObject& transform,
                                  Vector2 targetPosition);

    void Move(float dt) override;
    float GetReflectedAngle() override { return LinearReflectedAngle(); }

private:
    const TargetMovingBehaviourDescription& _target;
    Vector2 _targetPosition;
    float _straightforwardDistance;
};

namespace MovingBehaviourFactory {

/// The kind that the description's type names. A flight onto a point that was given none flies to where the
/// target character stands, or, without one, ends where it starts.
Ref<MoveBehaviourBase> Create(const MovingBehaviourDescription& description, SceneObject& transform,
                              CharacterView* target, std::optional<Vector2> targetPosition,
                              IContext& context);

} // namespace MovingBehaviourFactory

} // namespace Saltwake::World
