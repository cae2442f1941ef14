/*
 * Moves a body in short strides, pushes it out of solid colliders after each one, and tells
 * listeners which contacts began or ended. A step ends with a fresh search for touches, which is
 * compared with the list kept from the step before. Switching the body off runs the same
 * comparison against an empty list, so each touch still held ends with an exit event.
 */
#include "Engine/Physics/RigidBody.h"

#include "Base/Log.h"
#include "Base/Numbers.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <algorithm>

namespace Saltwake::Engine {
namespace {

/// Colliders this close still touch, so that a resting body does not flicker in and out of contact.
constexpr float TouchReach = 0.01f;
// Shallower overlaps push nothing, nor do gaps within TouchReach, which come as negative depths.
constexpr float NegligibleDepth = 1e-5f;
/// Moves are cut into strides of this length, so that a fast body cannot skip a thin floor.
constexpr float Stride = 0.1f;
constexpr int MaxStrides = 64;
// A push out of one collider may press the body into another, as in a corner, so the search is
// repeated.
constexpr int MaxPushesPerStride = 4;
/// The upward share of a normal from which its surface is a floor, which a body does not slide down.
constexpr float FloorNormal = 0.5f;

// A layer's set names the layers that it passes through, so the query gets the inverse: with
// layers 0 and 2 ignored, the mask is 0xFFFFFFFA.
ColliderFilter ObstaclesOf(const Collider& collider) {
    const auto& ignored =
        At(PhysicsWorld::Instance().Settings.IgnoredLayers, collider.GetSceneObject().Layer());
    return ColliderFilter::WithoutTriggers(~static_cast<uint32_t>(ignored.to_ulong()));
}

} // namespace

void RigidBody::Describe(Fields& fields) {
    fields.Optional("GravityScale", _gravityScale);
    fields.Optional("Velocity", _velocity);
}

void RigidBody::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
    Report({});
}

void RigidBody::Step(float deltaTime) {
    _velocity += Physics::Gravity() * _gravityScale * deltaTime;
    // At speed 12 and 0.02 seconds the way is 0.24, so 2.4 rounds up to 3 strides of 0.08. A body
    // at rest still takes one, and so is pushed out of what has moved into it.
    const int strides =
        Math::Clamp(Numbers::CeilToInt(glm::length(_velocity) * deltaTime / Stride), 1, MaxStrides);
    for (int i = 0; i < strides; ++i) {
        // The velocity is read anew for each stride, since LeaveObstacles may have changed it.
        Move(_velocity * deltaTime / static_cast<float>(strides));
        LeaveObstacles();
    }
    Report(FindTouches());
}

void RigidBody::Move(Vector2 shift) {
    SceneObject& object = GetSceneObject();
    object.SetPosition(object.Position() + Vector3(shift, 0));
}

// Deepest first: lifted out of the slab that it stands on, a walker no longer catches on the next one's edge.
void RigidBody::LeaveObstacles() {
    for (int i = 0; i < MaxPushesPerStride; ++i) {
        const std::vector<Touch> touches = FindTouches();
        const auto deepest = std::ranges::max_element(touches, {}, &Touch::Depth);
        if (deepest == touches.end() || deepest->Depth < NegligibleDepth) return;

        const Vector2 normal = deepest->Contact.Normal;
        const Vector2 way = normal.y >= FloorNormal ? Vector2(0, 1) : normal;
        // A floor lifts straight up, which takes more than the depth: with normal (0.6, 0.8) and
        // depth 0.04 the lift is 0.04 / 0.8 = 0.05. FloorNormal keeps that divisor at 0.5 or more.
        Move(way * deepest->Depth / glm::dot(way, normal));
        // Only speed into the surface is taken: (3, -5) on a floor becomes (3, 0), while a rising
        // body keeps its speed.
        _velocity -= way * std::min(glm::dot(_velocity, way), 0.0f);
    }
}

std::vector<RigidBody::Touch> RigidBody::FindTouches() const {
    std::vector<Touch> touches;
    const auto isForeign = [&](const Collider& other) {
        return !other.GetSceneObject().IsWithin(GetSceneObject());
    };
    for (Collider* own : GetSceneObject().GetComponentsInChildren<Collider>()) {
        if (!own->IsActiveAndEnabled() || own->IsTrigger()) continue;
        const Bounds bounds = own->WorldBounds();
        // Widened as far as ContactWith reaches, or a neighbour across a small gap would not be
        // gathered.
        const Bounds area{bounds.min - TouchReach, bounds.max + TouchReach};
        for (Collider* other : PhysicsWorld::Instance().Gather(area, ObstaclesOf(*own), isForeign)) {
            if (const auto contact = own->WorldShape().ContactWith(other->WorldShape(), TouchReach)) {
                touches.push_back({{own, other, contact->Point, contact->Normal}, contact->Depth});
            }
        }
    }
    return touches;
}

// Touches are matched by their two colliders alone, so a contact whose point or normal shifts
// neither ends nor begins again.
void RigidBody::Report(std::vector<Touch> touches) {
    const auto isAmong = [](const std::vector<Touch>& list, const Touch& touch) {
        return std::ranges::any_of(list, [&](const Touch& listed) {
            return listed.Contact.Own == touch.Contact.Own && listed.Contact.Other == touch.Contact.Other;
        });
    };
    const std::vector<Touch> earlier = std::exchange(_touches, touches);
    for (const Touch& touch : earlier) {
        if (!isAmong(touches, touch)) Notify(&ICollisionListener::OnCollisionExit, touch.Contact);
    }
    for (const Touch& touch : touches) {
        if (!isAmong(earlier, touch)) Notify(&ICollisionListener::OnCollisionEnter, touch.Contact);
    }
}

void RigidBody::Notify(void (ICollisionListener::*event)(const Collision&),
                       const Collision& collision) const {
    const auto tell = [&](const SceneObject& object, const Collision& seen) {
        for (ICollisionListener* listener : object.GetComponents<ICollisionListener>()) {
            Log::Guarded([&] { (listener->*event)(seen); });
        }
    };
    tell(GetSceneObject(), collision);

    // Another body tells its own listeners.
    const SceneObject& other = collision.Other->GetSceneObject();
    if (other.IsDoomed() || other.GetComponentInParent<RigidBody>()) return;
    // Told from the other side, so the colliders trade places and the normal is reversed.
    tell(other, {collision.Other, collision.Own, collision.Point, -collision.Normal});
}

} // namespace Saltwake::Engine
