/*
 * Moves a box-shaped body step by step, finding its surroundings with rays. Each step refreshes
 * the box centre, looks for ground right below, applies friction or gravity, and turns the
 * velocity into a planned move. The ceiling, floor and wall checks shorten that move and leave the
 * rebound in `_nextVelocity`, which replaces the velocity only after the body has moved. They all
 * measure from `_objectCenter`, so it has to be current before the first ray. The rays share the
 * buffer `_raycastHits`, so the hits of one cast must be used before the next.
 */
#include "World/Game.World/Projectiles/PhysicalObject.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "Runtime/ZelmoFrameworkV2/Loops/EngineLoopManager.h"
#include "Shell/Game/Common/GameLayers.h"
#include "Shell/Game/Loops/CustomLoops.h"

#include <algorithm>
#include <limits>

namespace Saltwake::World {
namespace {

const uint32_t PlatformOnly = LayerUtil::GetLayerMask(GameLayers::Platform);
const uint32_t FullMask = LayerUtil::GetLayerMask({GameLayers::Ground, GameLayers::Platform});
const uint32_t GroundOnly = LayerUtil::GetLayerMask(GameLayers::Ground);

// These stand for "no hit yet", and real hits replace them through max or min. `lowest()` is the
// most negative float; `min()` would be a tiny positive number and would hide floors below zero.
constexpr float Lowest = std::numeric_limits<float>::lowest();
constexpr float Highest = std::numeric_limits<float>::max();

bool IsPlatform(const Collider& collider) {
    return collider.GetSceneObject().Layer() == LayerUtil::GetLayer(GameLayers::Platform);
}

} // namespace

void PhysicalObject::Setup(SceneObject& object, Vector3 position, bool physicLoop) {
    if (_isSetUp) return;
    _isSetUp = true;
    _object = &object;
    _collider = object.GetComponent<BoxCollider>();
    if (!_collider) throw ArgumentError("PhysicalObject::Setup/" + object.Name() + " has no box collider");
    // Comes after both pointers are set, because working out the centre reads the object and the
    // collider's offset.
    SetPosition(position);
    if (physicLoop) LoopOn(CustomLoops::PhysicObject, {this, &PhysicalObject::PhysicTick});
}

void PhysicalObject::SetPosition(Vector3 position) {
    _object->SetPosition(position);
    UpdateCenter();
}

// Adds the offset unscaled: an object at (3, 2) with offset (0, 0.5) has its centre at (3, 2.5).
void PhysicalObject::UpdateCenter() {
    const Vector3 position = _object->Position();
    const Vector2 offset = _collider->Offset();
    _objectCenter = {position.x + offset.x, position.y + offset.y, 0};
}

Bounds PhysicalObject::ColliderBounds() const {
    return _collider->WorldBounds();
}

void PhysicalObject::PhysicTick() {
    ManualPhysicTick(LTime::DeltaTime());
}

// The hooks run even when the scene object is gone, so an override must check for it.
void PhysicalObject::ManualPhysicTick(float dt) {
    PrePhysicUpdate(dt);
    if (!DisablePhysics && _object) PhysicUpdate(dt);
    PostPhysicUpdate(dt);
}

std::span<RayHit> PhysicalObject::RayCast(Vector2 direction, float distance, uint32_t mask) {
    return Physics::RaycastAll(Vector2(_objectCenter), direction, distance, mask, _raycastHits);
}

void PhysicalObject::PhysicUpdate(float dt) {
    Collided = false;
    UpdateCenter();
    // Has to run before `SetPlatform`, since it sets `_bottomCollider`, or clears it when nothing
    // is near.
    const bool near = CheckNearGround();
    _platformCollection.SetPlatform(PlatformType::Floor, _bottomCollider.Get());
    const Vector2 carry = _platformCollection.CalcOffsets();

    bool friction = ForceFriction;
    // Standing lasts only while ground stays close and nothing pushes the body up. Walking off an
    // edge or gaining upward speed puts it in the air within this same step.
    if (IsOnGround && Velocity.y <= 0 && near) {
        friction = true;
    } else {
        IsOnGround = false;
        ApplyGravity(dt);
    }
    if (friction) Velocity.x = Math::MoveTowards(Velocity.x, 0, Friction * dt);

    // Ends the step before the move, so a body that fell out of the level stays where it is.
    if (_objectCenter.y < -5000) {
        Velocity = {0, 0};
        return;
    }

    DeltaVelocity = Velocity * dt;
    MarkPlatforms(_objectCenter, 1);
    const Vector2 extents = ColliderBounds().Extents();
    if (!IsOnGround) {
        CheckCeiling(extents);
        CheckFloor(extents);
    }
    CheckLeftWall(extents);
    CheckRightWall(extents);

    const Vector3 position = _object->Position();
    // The platform's carry is added after the checks, so walls shorten only the body's own move.
    // `_objectCenter` still holds the start of the step until the next update.
    _object->SetPosition(
        {position.x + carry.x + DeltaVelocity.x, position.y + carry.y + DeltaVelocity.y, position.z});
    // The checks compute the rebound from `Velocity`, so it must not change until they have all
    // run.
    if (Collided) Velocity = _nextVelocity;
}

void PhysicalObject::ApplyGravity(float dt) {
    TimeInAir = std::min(TimeInAir + dt, 2.0f);
    if (DisableGravity) {
        TimeInAir = 0;
        return;
    }
    // The pull itself grows with time. With gravity 10, scale 1 and steps of 0.1 s from rest, the
    // speed goes to -0.1, then -0.3, then -0.6.
    Velocity.y -= Gravity * TimeInAir * dt * GravityScale;
}

bool PhysicalObject::CheckNearGround() {
    const std::span<RayHit> hits = RayCast({0, -1}, 100, FullMask);
    const RayHit* highest = nullptr;
    for (const RayHit& hit : hits) {
        if (!highest || hit.Point.y > highest->Point.y) highest = &hit;
    }
    const float bottom = _objectCenter.y - ColliderBounds().Extents().y;
    // With the centre at 5 and a half height of 0.5 the bottom is 4.5: ground at 4.45 is near,
    // ground at 4.3 is not.
    if (!highest || std::abs(highest->Point.y - bottom) > 0.1f) {
        _bottomCollider = nullptr;
        return false;
    }
    _bottomCollider = highest->Collider;
    return true;
}

void PhysicalObject::MarkPlatforms(Vector3 point, float distance) {
    // Platforms ahead of a rising or level body are marked so that it can pass through them. In a
    // fall the marks stay frozen, so it can also drop back out of one it has not cleared.
    if (Velocity.y < 0) return;
    const uint32_t frame = EngineLoopManager::FrameNum();
    for (const RayHit& hit :
         Physics::RaycastAll(Vector2(point), Velocity, distance, PlatformOnly, _raycastHits)) {
        const auto known = std::ranges::find(_platforms, hit.Collider,
                                             [](const PlatformMark& mark) { return mark.Collider.Get(); });
        if (known == _platforms.end()) _platforms.push_back({hit.Collider, frame});
        else known->Frame = frame;
    }
    std::erase_if(_platforms, [frame](const PlatformMark& mark) { return mark.Frame != frame; });
}

void PhysicalObject::CheckCeiling(Vector2 extents) {
    if (DeltaVelocity.y <= 0) return;
    float ceiling = Highest;
    for (const float side : {-1.0f, 1.0f}) {
        // The rays start slightly inside the sides, so a wall that the box merely touches is not
        // taken for a ceiling.
        const Vector2 origin(_objectCenter.x + side * 0.9f * extents.x, _objectCenter.y);
        for (const RayHit& hit :
             Physics::RaycastAll(origin, {0, 1}, extents.y + DeltaVelocity.y, GroundOnly, _raycastHits))
            ceiling = std::min(ceiling, hit.Point.y);
    }
    if (ceiling == Highest) return;
    const float top = _objectCenter.y + extents.y;
    // With the top at 0.5, a move of 0.3 and a ceiling at 0.6, the move is cut to 0.1.
    if (top + DeltaVelocity.y > ceiling) {
        Collided = true;
        DeltaVelocity.y = ceiling - top;
        _nextVelocity = {ElasticityX * Velocity.x, -ElasticityY * Velocity.y};
    }
}

float PhysicalObject::FloorOf(Vector2 origin, float length) {
    std::span<RayHit> hits = Physics::RaycastAll(origin, {0, -1}, length, FullMask, _raycastHits);
    const bool passing = !hits.empty() && IsPlatform(*hits.front().Collider) &&
                         std::ranges::any_of(_platforms, [&](const PlatformMark& mark) {
                             return mark.Collider.Get() == hits.front().Collider;
                         });
    // A marked platform does not hold the body, so the ray is cast again for `Ground` alone.
    if (hits.empty() || passing || Velocity.y >= 0) {
        hits = Physics::RaycastAll(origin, {0, -1}, length, GroundOnly, _raycastHits);
        if (hits.empty()) return Lowest;
    }
    // A floor that counts uses up the marks, so platforms can stop the body again.
    _platforms.clear();
    float floor = Lowest;
    for (const RayHit& hit : hits) floor = std::max(floor, hit.Point.y);
    return floor;
}

void PhysicalObject::CheckFloor(Vector2 extents) {
    if (DeltaVelocity.y >= 0) return;
    float floor = Lowest;
    for (const float side : {-1.0f, 1.0f}) {
        const Vector2 origin(_objectCenter.x + side * 0.9f * extents.x, _objectCenter.y);
        floor = std::max(floor, FloorOf(origin, extents.y - DeltaVelocity.y));
    }
    if (floor == Lowest) return;
    const float bottom = _objectCenter.y - extents.y;
    if (bottom + DeltaVelocity.y < floor) {
        // Only a fall faster than 1 bounces: at elasticity 0.5, -4 becomes 2, while -1 lands and
        // keeps its sideways speed for friction to wear down.
        if (Velocity.y < -1) {
            _nextVelocity = {Velocity.x * ElasticityX, -Velocity.y * ElasticityY};
        } else {
            IsOnGround = true;
            _nextVelocity = {Velocity.x, 0};
        }
        DeltaVelocity.y = floor - bottom;
        TimeInAir = 0;
        Collided = true;
    }
}

void PhysicalObject::CheckLeftWall(Vector2 extents) {
    if (DeltaVelocity.x >= 0) return;
    float wall = Lowest;
    for (const float side : {1.0f, -1.0f}) {
        const Vector2 origin(_objectCenter.x, _objectCenter.y + side * 0.9f * extents.y);
        for (const RayHit& hit :
             Physics::RaycastAll(origin, {-1, 0}, extents.x - DeltaVelocity.x, GroundOnly, _raycastHits))
            wall = std::max(wall, hit.Point.x);
    }
    if (wall == Lowest) return;
    const float left = _objectCenter.x - extents.x;
    // With the left side at -0.5, a move of -0.4 and a wall at -0.7, the move becomes -0.2.
    if (left + DeltaVelocity.x < wall) {
        DeltaVelocity.x = wall - left;
        Collided = true;
        _nextVelocity = {-Velocity.x * ElasticityX, Velocity.y * ElasticityY};
    }
}

void PhysicalObject::CheckRightWall(Vector2 extents) {
    if (DeltaVelocity.x <= 0) return;
    float wall = Highest;
    for (const float side : {1.0f, -1.0f}) {
        const Vector2 origin(_objectCenter.x, _objectCenter.y + side * 0.9f * extents.y);
        // The nearest wall on this side has the smallest x, hence min where the left side takes
        // max.
        for (const RayHit& hit :
             Physics::RaycastAll(origin, {1, 0}, extents.x + DeltaVelocity.x, GroundOnly, _raycastHits))
            wall = std::min(wall, hit.Point.x);
    }
    if (wall == Highest) return;
    const float right = _objectCenter.x + extents.x;
    if (right + DeltaVelocity.x > wall) {
        DeltaVelocity.x = wall - right;
        Collided = true;
        _nextVelocity = {-Velocity.x * ElasticityX, Velocity.y * ElasticityY};
    }
}

} // namespace Saltwake::World
