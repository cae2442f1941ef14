#pragma once

#include "Base/Math.h"
#include "Engine/Physics/Physics.h"
#include "Runtime/ZelmoFrameworkV2/Behaviours/ControlLoopBehaviour.h"
#include "World/Game.World/Level/PlatformCollection.h"
#include "World/Game.World/Library.h"

#include <array>
#include <span>

namespace Saltwake::Engine {
class BoxCollider;
class SceneObject;
} // namespace Saltwake::Engine

namespace Saltwake::World {

/// A small loose body that falls, bounces and slides: dropped loot, the hidden carrier of a ballistic
/// projectile. It integrates its velocity itself and keeps its box out of `Ground` with short rays; a
/// `Platform` stops it only from above, and carries it when it moves.
class PhysicalObject : public ControlLoopBehaviour {
public:
    /// Share of the speed that a bounce keeps, per axis.
    float ElasticityX = 0.5f;
    float ElasticityY = 0.5f;
    /// Skips the whole step; the two hooks still run.
    bool DisablePhysics = false;
    /// No gravity, and no time in the air.
    bool DisableGravity = false;
    float Gravity = 10;
    float GravityScale = 1;
    bool IsOnGround = false;
    /// Units per second.
    Vector2 Velocity;
    /// This step's move, shortened by what it ran into.
    Vector2 DeltaVelocity;
    /// The horizontal slow-down per second on the ground.
    float Friction = 10;
    /// Slows it down in the air too.
    bool ForceFriction = false;
    /// Seconds of falling, at most 2; the pull grows with it.
    float TimeInAir = 0;
    /// It ran into something in the last step.
    bool Collided = false;

    /// Only the first call counts. Without `physicLoop` its owner ticks it.
    void Setup(SceneObject& object, Vector3 position, bool physicLoop);
    void SetPosition(Vector3 position);
    void PhysicTick();
    void ManualPhysicTick(float dt);
    /// From the centre of the box, into the body's one buffer.
    std::span<RayHit> RayCast(Vector2 direction, float distance, uint32_t mask);

    /// Empty before `Setup`.
    const Weak<SceneObject>& GetSceneObject() const { return _object; }
    /// The world bounds of the box.
    Bounds ColliderBounds() const;
    Vector3 ObjectCenter() const { return _objectCenter; }

protected:
    virtual void PrePhysicUpdate(float /*dt*/) {}
    virtual void PostPhysicUpdate(float /*dt*/) {}

private:
    void PhysicUpdate(float dt);
    void ApplyGravity(float dt);
    bool CheckNearGround();
    void MarkPlatforms(Vector3 point, float distance);
    void CheckCeiling(Vector2 extents);
    void CheckFloor(Vector2 extents);
    void CheckLeftWall(Vector2 extents);
    void CheckRightWall(Vector2 extents);
    /// The highest hit of a ray down, or the smallest float when it finds no floor.
    float FloorOf(Vector2 origin, float length);
    void UpdateCenter();

    struct PlatformMark {
        Weak<Collider> Collider;
        uint32_t Frame = 0;
    };

    std::vector<PlatformMark> _platforms;
    Vector2 _nextVelocity;
    Weak<SceneObject> _object;
    Weak<BoxCollider> _collider;
    std::array<RayHit, 8> _raycastHits;
    Vector3 _objectCenter;
    PlatformCollection _platformCollection;
    Weak<Collider> _bottomCollider;
    bool _isSetUp = false;
};

} // namespace Saltwake::World
