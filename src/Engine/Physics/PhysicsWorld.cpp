#include "Engine/Physics/PhysicsWorld.h"

#include "Base/Lists.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/LayerGrid.h"
#include "Engine/Physics/RayMemo.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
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

/// How far a ray of a unit direction reaches: 0 for one without direction or length.
float ReachOf(Vector2 unitDirection, float length) {
    return length > 0 && glm::length(unitDirection) > 0 ? std::min(length, WorldExtent) : 0;
}

b2AABB ToBox2D(const Bounds& bounds) {
    return {{bounds.min.x, bounds.min.y}, {bounds.max.x, bounds.max.y}};
}

/// Gives a lambda the method names that the tree calls.
template <class Function>
struct TreeVisitor {
    Function Visit;

    bool QueryCallback(int proxy) { return Visit(proxy), true; }
    // The tree's fraction is a distance: its rays are one unit long.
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
    _arrived.emplace_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // Switched off, it is not placed until it is switched on again.
    Unqueue(collider);
    if (collider._proxy == Collider::NoProxy) return;
    _trees[collider._treeLayer]->DestroyProxy(std::exchange(collider._proxy, Collider::NoProxy));
    NoteChange(collider._treeLayer);
}

void PhysicsWorld::QueuePlacement(Collider& collider) {
    // Both the tree that holds it and the one that it belongs in now must hear of it before they answer.
    const int layer = collider.GetSceneObject().Layer();
    Enqueue(collider, layer);
    if (collider._proxy != Collider::NoProxy && collider._treeLayer != layer)
        Enqueue(collider, collider._treeLayer);
}

void PhysicsWorld::Enqueue(Collider& collider, int layer) {
    const uint32_t bit = 1u << layer;
    if ((collider._queuedIn & bit) != 0) return;
    collider._queuedIn |= bit;
    _queuedLayers |= bit;
    ++_queuedCounts[static_cast<size_t>(layer)];
    std::vector<Weak<Collider>>& queue = _queues[static_cast<size_t>(layer)];
    queue.emplace_back(&collider);
    // Entries placed from other queues stay behind in a queue that nobody asks for; sweep them out now and
    // then, so that it holds no more than its colliders.
    if (queue.size() >= 64 && std::has_single_bit(queue.size())) {
        std::erase_if(queue,
                      [bit](const Weak<Collider>& entry) { return !entry || (entry->_queuedIn & bit) == 0; });
    }
}

void PhysicsWorld::Add(RigidBody& body) {
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(RigidBody& body) {
    RemoveFirst(_bodies, &body);
}

void PhysicsWorld::Unqueue(Collider& collider) {
    for (uint32_t left = std::exchange(collider._queuedIn, 0); left != 0; left &= left - 1) {
        const auto layer = static_cast<size_t>(std::countr_zero(left));
        if (--_queuedCounts[layer] != 0) continue;
        _queuedLayers &= ~(1u << layer);
        _queues[layer].clear();
    }
}

void PhysicsWorld::PlaceQueued(uint32_t layerMask) {
    _askedLayers |= layerMask;
    PlaceQueuedOn(layerMask);
}

void PhysicsWorld::PlaceQueuedOn(uint32_t layerMask) {
    for (uint32_t left = layerMask & _queuedLayers; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        const uint32_t bit = 1u << layer;
        // Placing queues nothing; the queue is walked apart from the layer, which the last entry empties.
        std::swap(_queues[static_cast<size_t>(layer)], _placing);
        for (Collider* collider : _placing) {
            if (!collider || (collider->_queuedIn & bit) == 0) continue;
            Unqueue(*collider);
            if (collider->IsActiveAndEnabled()) Place(*collider);
        }
        _placing.clear();
    }
}

void PhysicsWorld::Place(Collider& collider) {
    // The shape itself is built when a query first tests it.
    const Bounds bounds = collider.WorldBounds();
    const int layer = collider.GetSceneObject().Layer();
    const bool isInWorld = IsInWorld(bounds.min) && IsInWorld(bounds.max);
    if (!isInWorld || collider._treeLayer != layer) Remove(collider);
    if (!isInWorld) return;
    if (collider._proxy == Collider::NoProxy) {
        collider._treeLayer = static_cast<uint8_t>(layer);
        collider._proxy = TreeOf(layer).CreateProxy(ToBox2D(bounds), &collider);
    } else if (bounds != collider._filedArea) {
        // Told how far it went, the tree pads the box ahead of it, and files a collider that keeps going
        // anew less often.
        const Vector2 shift = bounds.Center() - collider._filedArea.Center();
        TreeOf(layer).MoveProxy(collider._proxy, ToBox2D(bounds), {shift.x, shift.y});
    } else {
        // Put back where it was: the tree would keep its box as it is, but the shape in it may differ.
        NoteReshape(collider);
        return;
    }
    collider._filedArea = bounds;
    NoteChange(layer);
}

void PhysicsWorld::NoteReshape(const Collider& collider) {
    if (collider._proxy != Collider::NoProxy) _lastChange[collider._treeLayer] = ++_changeClock;
}

bool PhysicsWorld::HoldsSince(uint64_t moment, uint32_t layerMask) const {
    for (uint32_t left = layerMask; left != 0; left &= left - 1) {
        if (_lastChange[static_cast<size_t>(std::countr_zero(left))] > moment) return false;
    }
    return true;
}

void PhysicsWorld::NoteChange(int layer) {
    _lastChange[static_cast<size_t>(layer)] = ++_changeClock;
    ++_changes[static_cast<size_t>(layer)];
    _grids[static_cast<size_t>(layer)].reset();
    _gridless.reset(static_cast<size_t>(layer));
}

void PhysicsWorld::OnFrameEnd() {
    // The layers that were asked for are placed whole, as a query of the next frame would find them, and
    // what arrived is filed; the rest of what moved stays queued until it is asked for, and its layer
    // counts as changed.
    PlaceQueuedOn(std::exchange(_askedLayers, 0));
    for (Collider* collider : _arrived) {
        if (!collider || collider->_queuedIn == 0) continue;
        Unqueue(*collider);
        if (collider->IsActiveAndEnabled()) Place(*collider);
    }
    _arrived.clear();
    for (size_t layer = 0; layer < _changes.size(); ++layer) {
        const bool queued = (_queuedLayers >> layer & 1) != 0;
        _stillLayers.set(layer, _changes[layer] == _changesByFrameEnd[layer] && !queued);
        _changesByFrameEnd[layer] = _changes[layer];
    }
}

inline const LayerGrid* PhysicsWorld::GridOf(int layer) {
    if (!Settings.UsesGrids) return nullptr;
    const LayerGrid* grid = _grids[static_cast<size_t>(layer)].get();
    return grid ? grid : FileInGrid(layer);
}

const LayerGrid* PhysicsWorld::FileInGrid(int layer) {
    const auto index = static_cast<size_t>(layer);
    if (!_stillLayers[index] || _gridless[index] || _changes[index] != _changesByFrameEnd[index])
        return nullptr;

    std::vector<LayerGrid::Entry> entries;
    const b2DynamicTree& tree = *_trees[index];
    TreeVisitor visitor{[&](int proxy) {
        auto* collider = static_cast<Collider*>(tree.GetUserData(proxy));
        entries.push_back({collider->_filedArea, collider});
    }};
    tree.Query(&visitor, {{-WorldExtent, -WorldExtent}, {WorldExtent, WorldExtent}});
    const bool fits = std::ranges::all_of(entries, [](const LayerGrid::Entry& entry) {
        return LayerGrid::Covers(entry.Area.min) && LayerGrid::Covers(entry.Area.max);
    });
    if (!fits) {
        _gridless.set(index);
        return nullptr;
    }
    _grids[index] = std::make_unique<LayerGrid>(entries);
    return _grids[index].get();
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
        if (_trees[layer]) visit(*_trees[layer], static_cast<int>(layer));
    }
}

std::vector<Collider*> PhysicsWorld::Gather(const Bounds& area, ColliderFilter filter,
                                            FunctionRef<bool(const Collider&)> test) {
    PlaceQueued(filter.LayerMask);
    std::vector<Collider*> found;
    const bool fitsGrids = LayerGrid::Covers(area.min) && LayerGrid::Covers(area.max);
    ForEachTree(filter.LayerMask, [&](b2DynamicTree& tree, int layer) {
        const LayerGrid* grid = fitsGrids ? GridOf(layer) : nullptr;
        if (grid) {
            grid->Gather(area, [&](Collider& collider) {
                if ((filter.IncludesTriggers || !collider.IsTrigger()) && test(collider))
                    found.push_back(&collider);
            });
            return;
        }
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
    PlaceQueued(filter.LayerMask);

    direction = Math::Normalized(direction);
    length = ReachOf(direction, length);
    const bool hasExtent = length > 0;
    float wanted = length;
    // The tree aborts on a ray without extent, so a short one is walked; the shapes get the true one.
    const Vector2 along = hasExtent ? direction : Vector2(1, 0);

    // Offers the collider's crossing, if it lies between the two distances.
    const auto offer = [&](Collider* collider, float beyond, float upTo) {
        const auto crossing =
            collider ? collider->WorldShape().Cast(origin, direction, length) : std::nullopt;
        if (crossing && crossing->Distance > beyond && crossing->Distance <= upTo) {
            const float fraction = hasExtent ? crossing->Distance / length : 0;
            wanted = std::min(
                wanted, accept({collider, crossing->Point, crossing->Normal, crossing->Distance, fraction}));
        }
    };

    // A grid is walked nearest first, so it is walked once, along the whole ray.
    uint32_t treeLayers = filter.LayerMask;
    if (LayerGrid::Covers(origin)) {
        ForEachTree(filter.LayerMask, [&](b2DynamicTree&, int layer) {
            const LayerGrid* grid = GridOf(layer);
            if (!grid) return;
            treeLayers &= ~(1u << layer);
            grid->Walk(origin, along, wanted + TieReach, [&](Collider& collider) {
                offer(filter.IncludesTriggers || !collider.IsTrigger() ? &collider : nullptr, -1,
                      Math::Infinity);
                return wanted + TieReach;
            });
        });
    }

    const auto search = [&](float beyond, float upTo) {
        // The walk starts where the earlier search ended, so the tree near the origin is not walked
        // twice. A hit beyond that point lies in a box that the rest of the ray crosses.
        const float skipped = std::max(beyond, 0.0f);
        const Vector2 start = origin + direction * skipped;
        const Vector2 ahead = start + along;
        const auto reach = [&] { return std::min(wanted, upTo) - skipped + TieReach; };
        ForEachTree(treeLayers, [&](b2DynamicTree& tree, int) {
            TreeVisitor visitor{[&](int proxy) {
                offer(ColliderAt(tree, proxy, filter), beyond, upTo);
                return reach();
            }};
            tree.RayCast(&visitor, {{start.x, start.y}, {ahead.x, ahead.y}, reach()});
        });
    };
    if (treeLayers == 0) return;
    search(-1, NearStretch);
    if (wanted > NearStretch) search(NearStretch, Math::Infinity);
}

std::span<RayHit> PhysicsWorld::CastNearest(Vector2 origin, Vector2 direction, float length,
                                            ColliderFilter filter, std::span<RayHit> buffer) {
    if (buffer.empty()) return buffer;
    const auto stillMask = static_cast<uint32_t>(_stillLayers.to_ulong());
    const bool memorable = Settings.RemembersRays && IsInWorld(origin) && buffer.size() <= UINT16_MAX &&
                           (filter.LayerMask & ~stillMask) == 0;
    RayMemo::Slot* slot = nullptr;
    RayMemo::Question question;
    if (memorable) {
        // Placing what moved first tells the layers' last changes.
        PlaceQueued(filter.LayerMask);
        question = {origin,
                    direction,
                    length,
                    filter.LayerMask,
                    static_cast<uint16_t>(buffer.size()),
                    filter.IncludesTriggers,
                    0};
        if (!_memo) _memo = std::make_unique<RayMemo>();
        slot = &_memo->SlotFor(question);
        if (RayMemo::Holds(*slot, question) && HoldsSince(slot->FoundAt, filter.LayerMask)) {
            ++_raysRemembered;
            if (!slot->HitCollider) return buffer.first(0);
            const float reach = ReachOf(Math::Normalized(direction), length);
            buffer[0] = {slot->HitCollider, slot->Point, slot->Normal, slot->Distance,
                         reach > 0 ? slot->Distance / reach : 0};
            return buffer.first(1);
        }
    }

    size_t count = 0;
    Cast(origin, direction, length, filter, [&](const RayHit& hit) {
        if (count < buffer.size()) ++count;
        else if (!IsNearer(hit, buffer.back())) return buffer.back().Distance;

        size_t at = count - 1;
        for (; at > 0 && IsNearer(hit, buffer[at - 1]); --at) buffer[at] = buffer[at - 1];
        buffer[at] = hit;
        return count == buffer.size() ? buffer.back().Distance : Math::Infinity;
    });
    // Nothing that a ray does changes the world, so the slot is still the question's.
    if (slot && count <= 1) {
        slot->Asked = question;
        slot->FoundAt = _changeClock;
        slot->HitCollider = count == 1 ? buffer[0].Collider : nullptr;
        if (count == 1) {
            slot->Point = buffer[0].Point;
            slot->Normal = buffer[0].Normal;
            slot->Distance = buffer[0].Distance;
        }
    }
    return buffer.first(count);
}

void PhysicsWorld::Gather(RayNeighbourhood& near, const Bounds& area, float reach, uint32_t layerMask) {
    near._entries.clear();
    near._world = 0;
    PlaceQueued(layerMask);
    // A ray's hits lie within its bounds and the bounds of what it hits, each up to their rounding, which
    // the slack covers as it does for the grids.
    const Vector2 margin(reach + LayerGrid::Slack);
    const Bounds covered{area.min - margin, area.max + margin};
    if (!(reach >= 0) || !LayerGrid::Covers(covered.min) || !LayerGrid::Covers(covered.max)) return;
    ForEachTree(layerMask, [&](b2DynamicTree& tree, int layer) {
        const auto take = [&](Collider& collider) {
            near._entries.push_back({&collider, &collider.WorldShape(), collider._filedArea, layer});
        };
        if (const LayerGrid* grid = GridOf(layer)) return grid->Gather(covered, take);
        TreeVisitor visitor{[&](int proxy) { take(*static_cast<Collider*>(tree.GetUserData(proxy))); }};
        tree.Query(&visitor, ToBox2D(covered));
    });
    near._covered = covered;
    near._layerMask = layerMask;
    near._gatheredAt = _changeClock;
    near._world = _world;
}

bool PhysicsWorld::IsCurrent(const RayNeighbourhood& near) const {
    return near._world == _world && HoldsSince(near._gatheredAt, near._layerMask) &&
           (_queuedLayers & near._layerMask) == 0;
}

std::span<RayHit> PhysicsWorld::CastNearest(const RayNeighbourhood& near, Vector2 origin, Vector2 direction,
                                            float length, ColliderFilter filter, std::span<RayHit> buffer) {
    if (buffer.empty()) return buffer;
    // What moved is placed first, as for any query, so that a change since the gathering shows.
    PlaceQueued(filter.LayerMask);
    if (near._world != _world || (filter.LayerMask & ~near._layerMask) != 0 || !IsInWorld(origin) ||
        !HoldsSince(near._gatheredAt, filter.LayerMask))
        return CastNearest(origin, direction, length, filter, buffer);

    // The ray as Cast makes it, and the box that it sweeps.
    const Vector2 unit = Math::Normalized(direction);
    const float reach = ReachOf(unit, length);
    const Vector2 end = origin + unit * reach;
    const Bounds swept{glm::min(origin, end) - Vector2(LayerGrid::Slack),
                       glm::max(origin, end) + Vector2(LayerGrid::Slack)};
    // Written so that a NaN fails it too.
    const bool inside = near._covered.min.x <= swept.min.x && near._covered.min.y <= swept.min.y &&
                        near._covered.max.x >= swept.max.x && near._covered.max.y >= swept.max.y;
    if (!inside || reach >= NearStretch / 2) return CastNearest(origin, direction, length, filter, buffer);

    // Every collider that the ray meets within its length is among those gathered, and each is tested as
    // Cast tests it; the nearest are kept as CastNearest keeps them.
    size_t count = 0;
    for (const RayNeighbourhood::Entry& entry : near._entries) {
        if (!entry.Area.Overlaps(swept) || (filter.LayerMask >> entry.Layer & 1) == 0) continue;
        Collider* collider = entry.Filed;
        if (!filter.IncludesTriggers && collider->IsTrigger()) continue;
        const auto crossing = entry.Outline->Cast(origin, unit, reach);
        if (!crossing || !(crossing->Distance > -1 && crossing->Distance <= Math::Infinity)) continue;
        const RayHit hit{collider, crossing->Point, crossing->Normal, crossing->Distance,
                         reach > 0 ? crossing->Distance / reach : 0};
        if (count < buffer.size()) ++count;
        else if (!IsNearer(hit, buffer.back())) continue;
        size_t at = count - 1;
        for (; at > 0 && IsNearer(hit, buffer[at - 1]); --at) buffer[at] = buffer[at - 1];
        buffer[at] = hit;
    }
    ++_raysAnsweredNearby;
    return buffer.first(count);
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
