#include "Engine/Physics/PhysicsWorld.h"

#include "Base/Lists.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <bit>
#include <box2d/b2_dynamic_tree.h>

namespace Saltwake::Engine {
namespace {

/// Beyond this, floats are too coarse to play in. It is also the length of an infinite ray.
constexpr float WorldExtent = 1e6f;
/// Keeps a shortened ray long enough to meet the other colliders at the same distance.
constexpr float TieReach = 1e-3f;
/// The tree is not walked nearest first, so a long ray tries this much before it searches the rest.
constexpr float NearStretch = 16;

/// False for NaN too, which would make Box2D abort.
bool IsInWorld(Vector2 point) {
    return std::abs(point.x) <= WorldExtent && std::abs(point.y) <= WorldExtent;
}

b2AABB ToBox2D(const Bounds& bounds) {
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

/// Gives a lambda the method names that the tree calls.
template <class Function>
struct TreeVisitor {
    Function Visit;

    bool QueryCallback(int proxy) { return Visit(proxy), true; }
    float RayCastCallback(const b2RayCastInput&, int proxy) { return Visit(proxy); }
};

template <class Function>
TreeVisitor(Function) -> TreeVisitor<Function>;

/// Null when the filter leaves out the collider that the tree holds under this proxy.
Collider* ColliderAt(const b2DynamicTree& tree, int proxy, ColliderFilter filter) {
    auto* collider = static_cast<Collider*>(tree.GetUserData(proxy));
    return filter.IncludesTriggers || !collider->IsTrigger() ? collider : nullptr;
}

} // namespace

PhysicsWorld::PhysicsWorld(const ApplicationSettings&) {
    static_assert(std::tuple_size_v<decltype(_trees)> == SceneObject::LayerCount);
    RegisterComponent<BoxCollider>("BoxCollider");
    RegisterComponent<CircleCollider>("CircleCollider");
    RegisterComponent<PolygonCollider>("PolygonCollider");
    RegisterComponent<RigidBody>("RigidBody");
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    collider._arrival = ++_arrivals;
    QueuePlacement(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._proxy != Collider::NoProxy)
        _trees[collider._treeLayer]->DestroyProxy(std::exchange(collider._proxy, Collider::NoProxy));
}

void PhysicsWorld::QueuePlacement(Collider& collider) {
    if (!std::exchange(collider._isQueued, true)) _queue.emplace_back(&collider);
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    RemoveFirst(_bodies, &body);
}

void PhysicsWorld::PlaceQueued() {
    for (Collider* collider : _queue) {
        if (!collider) continue;
        collider->_isQueued = false;
        if (collider->IsActiveAndEnabled()) Place(*collider);
    }
    _queue.clear();
}

void PhysicsWorld::Place(Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    const int layer = collider.GetSceneObject().Layer();
    const bool isInWorld = IsInWorld(bounds.min) && IsInWorld(bounds.max);
    if (!isInWorld || collider._treeLayer != layer) Remove(collider);
    if (!isInWorld) return;
    if (collider._proxy == Collider::NoProxy) {
        collider._treeLayer = static_cast<uint8_t>(layer);
        collider._proxy = TreeOf(layer).CreateProxy(ToBox2D(bounds), &collider);
    } else {
        TreeOf(layer).MoveProxy(collider._proxy, ToBox2D(bounds), {0, 0});
    }
}

b2DynamicTree& PhysicsWorld::TreeOf(int layer) {
    std::unique_ptr<b2DynamicTree>& tree = _trees.at(static_cast<size_t>(layer));
    if (!tree) tree = std::make_unique<b2DynamicTree>();
    return *tree;
}

template <class Visit>
void PhysicsWorld::ForEachTree(uint32_t layerMask, Visit visit) {
    for (uint32_t left = layerMask; left != 0; left &= left - 1) {
        const auto layer = static_cast<size_t>(std::countr_zero(left));
        if (_trees[layer]) visit(*_trees[layer]);
    }
}

std::vector<Collider*> PhysicsWorld::Gather(const Bounds& area, ColliderFilter filter,
                                            FunctionRef<bool(const Collider&)> test) {
    PlaceQueued();
    std::vector<Collider*> found;
    ForEachTree(filter.LayerMask, [&](b2DynamicTree& tree) {
        TreeVisitor visitor{[&](int proxy) {
            Collider* collider = ColliderAt(tree, proxy, filter);
            if (collider && test(*collider)) found.push_back(collider);
        }};
        tree.Query(&visitor, ToBox2D(area));
    });
    std::ranges::sort(found, ComesBefore);
    return found;
}

void PhysicsWorld::Cast(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                        FunctionRef<float(const RayHit&)> accept) {
    if (!IsInWorld(origin)) return;
    PlaceQueued();

    direction = Math::Normalized(direction);
    const bool hasExtent = length > 0 && glm::length(direction) > 0;
    length = hasExtent ? std::min(length, WorldExtent) : 0;
    float wanted = length;

    const auto search = [&](float beyond, float upTo) {
        // The walk starts where the earlier search ended, so the tree near the origin is not walked
        // twice. A hit beyond that point lies in a box that the rest of the ray crosses.
        const float skipped = std::max(beyond, 0.0f);
        const Vector2 start = origin + direction * skipped;
        // The tree aborts on a ray without extent, so it searches a short one; the shapes get the true one.
        const Vector2 ahead = start + (hasExtent ? direction : Vector2(1, 0));
        const auto reach = [&] { return std::min(wanted, upTo) - skipped + TieReach; };
        ForEachTree(filter.LayerMask, [&](b2DynamicTree& tree) {
            TreeVisitor visitor{[&](int proxy) {
                Collider* collider = ColliderAt(tree, proxy, filter);
                const auto crossing =
                    collider ? collider->_shape->Cast(origin, direction, length) : std::nullopt;
                if (crossing && crossing->Distance > beyond && crossing->Distance <= upTo) {
                    const float fraction = hasExtent ? crossing->Distance / length : 0;
                    const RayHit hit{collider, crossing->Point, crossing->Normal, crossing->Distance,
                                     fraction};
                    wanted = std::min(wanted, accept(hit));
                }
                return reach();
            }};
            tree.RayCast(&visitor, {{start.x, start.y}, {ahead.x, ahead.y}, reach()});
        });
    };
    search(-1, NearStretch);
    if (wanted > NearStretch) search(NearStretch, Math::Infinity);
}

bool PhysicsWorld::IsNearer(const RayHit& left, const RayHit& right) {
    if (left.Distance != right.Distance) return left.Distance < right.Distance;
    return ComesBefore(left.Collider, right.Collider);
}

bool PhysicsWorld::ComesBefore(const Collider* left, const Collider* right) {
    return std::pair(left->GetSceneObject().Layer(), left->_arrival) <
           std::pair(right->GetSceneObject().Layer(), right->_arrival);
}

void PhysicsWorld::Step(float deltaTime) {
    if (!(deltaTime > 0)) return;
    for (RigidBody* body : Snapshot(_bodies)) {
        if (body->IsActiveAndEnabled()) body->Step(deltaTime);
    }
}

void PhysicsWorld::OnFixedStep() {
    if (!Settings.IsSteppedManually) Step(Time::FixedDeltaTime());
}

} // namespace Saltwake::Engine
