#pragma once

#include "Base/FunctionRef.h"
#include "Base/Object.h"
#include "Engine/Module.h"
#include "Engine/Physics/Physics.h"

#include <array>
#include <bitset>

class b2DynamicTree;

namespace Saltwake::Engine {

class LayerGrid;
class RayMemo;
class RigidBody;

/// Keeps the enabled colliders in trees of bounding boxes, one for each layer, and steps the bodies.
/// A query walks only the trees of the layers that it asks for, so that the level's probes never
/// meet the characters' many hit boxes. A collider that moves or changes its layer only joins the
/// queue of its layer (and of the layer whose tree holds it), which the next query of that layer works
/// off: colliders that no query asks for, such as the shots' own, are not filed again each time they
/// move. A layer that did not change over a whole frame, such as
/// the level's ground, is also filed in a grid of its exact bounds, which queries look in instead of
/// the tree until the layer changes again. Game code goes through Physics.
class PhysicsWorld final : public ModuleOf<PhysicsWorld> {
public:
    struct {
        Vector2 Gravity{0, -9.81f};
        std::array<std::bitset<32>, 32> IgnoredLayers;
        bool IsSteppedManually = false;
        /// Whether queries look in the grids of still layers; without them they walk the trees alone,
        /// and find the same.
        bool UsesGrids = true;
        /// Whether a ray of one hit at most that is asked again over layers that have not changed since is
        /// answered from memory; without it each ray looks afresh, and finds the same.
        bool RemembersRays = true;
    } Settings;

    explicit PhysicsWorld(const ApplicationSettings&);
    ~PhysicsWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void QueuePlacement(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    /// The colliders near the area that pass the filter and the test, in the order of results.
    std::vector<Collider*> Gather(const Bounds& area, ColliderFilter filter,
                                  FunctionRef<bool(const Collider&)> test);
    /// Fills the buffer with the nearest hits and returns the part that it used.
    std::span<RayHit> CastNearest(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
                                  std::span<RayHit> buffer);
    /// Reports hits in no order. `accept` answers with the distance beyond which it wants no more.
    void Cast(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
              FunctionRef<float(const RayHit&)> accept);
    void Gather(RayNeighbourhood& near, const Bounds& area, float reach, uint32_t layerMask);
    bool IsCurrent(const RayNeighbourhood& near) const;
    std::span<RayHit> CastNearest(const RayNeighbourhood& near, Vector2 origin, Vector2 direction,
                                  float length, ColliderFilter filter, std::span<RayHit> buffer);
    /// Equal distances fall back on the order of results, so the tree's layout never shows.
    static bool IsNearer(const RayHit& left, const RayHit& right);
    /// Whether queries look in a grid of the layer rather than its tree.
    bool HasGrid(int layer) const { return _grids.at(static_cast<size_t>(layer)) != nullptr; }
    /// How many rays memory has answered, for tests.
    uint64_t RaysRemembered() const { return _raysRemembered; }
    /// How many rays neighbourhoods have answered from what they gathered, for tests.
    uint64_t RaysAnsweredNearby() const { return _raysAnsweredNearby; }
    /// A collider that keeps its box has changed in a way that a ray may see: its shape, or whether it is
    /// a trigger.
    void NoteReshape(const Collider& collider);

    void Step(float deltaTime);

    void OnFixedStep() override;
    void OnFrameEnd() override;

private:
    static bool ComesBefore(const Collider* left, const Collider* right);
    /// Places what moved on the layers of the mask, which a query asks for.
    void PlaceQueued(uint32_t layerMask);
    void PlaceQueuedOn(uint32_t layerMask);
    void Enqueue(Collider& collider, int layer);
    void Unqueue(Collider& collider);
    void Place(Collider& collider);
    void NoteChange(int layer);
    /// Whether an answer found at that moment still holds for the layers of the mask.
    bool HoldsSince(uint64_t moment, uint32_t layerMask) const;
    /// The grid of a layer that has not changed since the end of the frame before, if it can have one.
    const LayerGrid* GridOf(int layer);
    const LayerGrid* FileInGrid(int layer);
    /// Made when the first collider arrives on the layer.
    b2DynamicTree& TreeOf(int layer);
    /// Calls `visit` with each layer of the mask that has a tree, and its number, lowest first.
    template <class Visit>
    void ForEachTree(uint32_t layerMask, Visit visit);

    std::array<std::unique_ptr<b2DynamicTree>, 32> _trees;
    std::array<std::unique_ptr<LayerGrid>, 32> _grids;
    /// Changes to each layer's colliders: proxies made, moved and destroyed.
    std::array<uint64_t, 32> _changes{};
    /// The same at the end of the last frame.
    std::array<uint64_t, 32> _changesByFrameEnd{};
    /// The layers that were still over the last frame, and those that were found too large for a grid.
    std::bitset<32> _stillLayers;
    /// A count of every change that a query can see, and its value at each layer's last one.
    uint64_t _changeClock = 0;
    std::array<uint64_t, 32> _lastChange{};
    std::unique_ptr<RayMemo> _memo;
    uint64_t _raysRemembered = 0;
    uint64_t _raysAnsweredNearby = 0;
    std::bitset<32> _gridless;
    /// The colliders to place again, by layer. An entry of a collider that was placed from another layer's
    /// queue since is passed over.
    std::array<std::vector<Weak<Collider>>, 32> _queues;
    /// The layers whose queues hold a collider to place, and how many each holds.
    uint32_t _queuedLayers = 0;
    std::array<uint32_t, 32> _queuedCounts{};
    /// A queue while it is worked off.
    std::vector<Weak<Collider>> _placing;
    /// The layers that queries asked for since the last frame's end.
    uint32_t _askedLayers = 0;
    /// The colliders switched on since then.
    std::vector<Weak<Collider>> _arrived;
    std::vector<RigidBody*> _bodies;
    uint64_t _arrivals = 0;
    /// Tells the worlds of one process apart, so that a neighbourhood gathered in one is never read in the
    /// next.
    static inline uint64_t _worlds = 0;
    uint64_t _world = ++_worlds;
};

} // namespace Saltwake::Engine
