/*
 * Forwards the free query and settings functions, and the methods of RayNeighbourhood, to the
 * single PhysicsWorld. Overlap queries hand it bounds, by which it finds candidates, and an exact
 * test that decides on each of them. Ray queries either collect every hit and sort, or let the
 * world keep the nearest in the caller's buffer. The settings are read and written in place, so a
 * change holds from the next call that looks at them.
 */
#include "Engine/Physics/Physics.h"

#include "Base/Prefetch.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Saltwake::Engine::Physics {
namespace {

PhysicsWorld& World() {
    return PhysicsWorld::Instance();
}

std::vector<Collider*> Overlapping(const Shape& shape, ColliderFilter filter) {
    return World().Gather(shape.GetBounds(), filter,
                          [&](const Collider& other) { return shape.Overlaps(other.WorldShape()); });
}

} // namespace

std::optional<RayHit> Raycast(Vector2 origin, Vector2 direction, float length, ColliderFilter filter) {
    RayHit hit;
    // A buffer of one makes the world keep just the nearest hit, and shorten the ray to it as soon
    // as one is found: a hit at 5 is replaced by a later one at 3.
    if (RaycastAll(origin, direction, length, filter, {&hit, 1}).empty()) return std::nullopt;
    return hit;
}

std::vector<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float length, ColliderFilter filter) {
    std::vector<RayHit> hits;
    World().Cast(origin, direction, length, filter, [&](const RayHit& hit) {
        hits.push_back(hit);
        // The answer is the reach still wanted. Infinity never shortens the ray, so the hits
        // behind the first are reported too.
        return Math::Infinity;
    });
    // Hits arrive layer by layer, and from a tree in no order of distance. Equal distances are
    // settled by layer, then by arrival.
    std::ranges::sort(hits, PhysicsWorld::IsNearer);
    return hits;
}

std::span<RayHit> RaycastAll(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                             std::span<RayHit> buffer) {
    return World().CastNearest(origin, direction, length, filter, buffer);
}

std::vector<Collider*> Overlap(const Collider& collider, ColliderFilter filter) {
    if (!collider.IsActiveAndEnabled()) return {};
    std::vector<Collider*> found = Overlapping(collider.WorldShape(), filter);
    // A collider overlaps itself, so it is among the results whenever the filter takes in its
    // layer.
    std::erase(found, &collider);
    return found;
}

std::vector<Collider*> OverlapBox(Vector2 center, Vector2 size, float angle, ColliderFilter filter) {
    const Vector2 along = Math::DirectionOf(angle);
    // The second axis is the first after a quarter turn counterclockwise: (0, 1) gives (-1, 0).
    const Transform placement{along, {-along.y, along.x}, {center, 0}};
    // Kept from one query to the next, so that its corners need no room of their own each time: every
    // shot in flight asks once a step or more. Most of those asks meet nothing, so the box is gathered by
    // its bounds, which are the shape's to the bit, and the shape is built only for a first candidate.
    static Shape box;
    bool built = false;
    return World().Gather(Shape::BoxBounds(placement, {}, size), filter, [&](const Collider& other) {
        // Until the first candidate of this query, the box still holds the corners of an earlier
        // one. The exchange gives false just once, so the corners are set once and before the
        // first test.
        if (!std::exchange(built, true)) box.SetBox(placement, {}, size);
        return box.Overlaps(other.WorldShape());
    });
}

std::vector<Collider*> OverlapCircle(Vector2 center, float radius, ColliderFilter filter) {
    Shape circle;
    // A negative radius counts as its size: -2 asks for the same circle as 2.
    circle.SetCircle(center, std::abs(radius));
    return Overlapping(circle, filter);
}

std::vector<Collider*> OverlapPoint(Vector2 point, ColliderFilter filter) {
    // The point serves as bounds without size, which still meet whatever they touch.
    return World().Gather({point, point}, filter,
                          [&](const Collider& other) { return other.Contains(point); });
}

Vector2 Gravity() {
    return World().Settings.Gravity;
}

bool LayersCollide(int first, int second) {
    return !At(World().Settings.IgnoredLayers, first).test(static_cast<size_t>(second));
}

void SetLayersCollide(int first, int second, bool collide) {
    auto& ignoredByFirst = At(World().Settings.IgnoredLayers, first);
    auto& ignoredBySecond = At(World().Settings.IgnoredLayers, second);
    // Both layers' rows are written, because LayersCollide reads only the row of its first
    // argument and must answer alike in either order.
    ignoredByFirst.set(static_cast<size_t>(second), !collide);
    ignoredBySecond.set(static_cast<size_t>(first), !collide);
}

bool IsSteppedManually() {
    return World().Settings.IsSteppedManually;
}

void SetSteppedManually(bool isManual) {
    World().Settings.IsSteppedManually = isManual;
}

void Step(float deltaTime) {
    // Does nothing unless the time is above 0, and does not ask whether stepping is manual: called
    // in automatic mode, it moves the bodies in addition to the fixed step.
    World().Step(deltaTime);
}

} // namespace Saltwake::Engine::Physics

namespace Saltwake::Engine {

void RayNeighbourhood::Gather(const Bounds& area, float reach, uint32_t layerMask) {
    PhysicsWorld::Instance().Gather(*this, area, reach, layerMask);
}

bool RayNeighbourhood::IsCurrent() const {
    const PhysicsWorld* world = PhysicsWorld::Find();
    // Without a world, nothing gathered can be current.
    return world && world->IsCurrent(*this);
}

void RayNeighbourhood::Prefetch() const {
    // Covers the array of entries, not the shapes that they point to.
    Saltwake::Prefetch(_entries.data(), _entries.size() * sizeof(Entry));
}

std::span<RayHit> RayNeighbourhood::RaycastAll(Vector2 origin, Vector2 direction, float length,
                                               ColliderFilter filter, std::span<RayHit> buffer) const {
    PhysicsWorld& world = PhysicsWorld::Instance();
    // 0 means that nothing is held, either because Gather was not called yet or because it turned
    // down the reach or an area too far out. The ray is then cast through the whole world.
    if (_world == 0) return world.CastNearest(origin, direction, length, filter, buffer);
    return world.CastNearest(*this, origin, direction, length, filter, buffer);
}

std::optional<RayHit> RayNeighbourhood::Raycast(Vector2 origin, Vector2 direction, float length,
                                                ColliderFilter filter) const {
    RayHit hit;
    if (RaycastAll(origin, direction, length, filter, {&hit, 1}).empty()) return std::nullopt;
    return hit;
}

} // namespace Saltwake::Engine
