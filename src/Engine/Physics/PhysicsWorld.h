#pragma once

#include "Base/FunctionRef.h"
#include "Base/Object.h"
#include "Engine/Module.h"
#include "Engine/Physics/Physics.h"

#include <array>
#include <bitset>

class b2DynamicTree;

namespace Saltwake::Engine {

class RigidBody;

/// Keeps the enabled colliders in trees of bounding boxes, one for each layer, and steps the bodies.
/// A query walks only the trees of the layers that it asks for, so that the level's probes never
/// meet the characters' many hit boxes. A collider that moves or changes its layer only joins a
/// queue, which the next query works off. Game code goes through Physics.
class PhysicsWorld final : public ModuleOf<PhysicsWorld> {
public:
    struct {
        Vector2 Gravity{0, -9.81f};
        std::array<std::bitset<32>, 32> IgnoredLayers;
        bool IsSteppedManually = false;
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
    /// Reports hits in no order. `accept` answers with the distance beyond which it wants no more.
    void Cast(Vector2 origin, Vector2 direction, float length, ColliderFilter filter,
              FunctionRef<float(const RayHit&)> accept);
    /// Equal distances fall back on the order of results, so the tree's layout never shows.
    static bool IsNearer(const RayHit& left, const RayHit& right);

    void Step(float deltaTime);

    void OnFixedStep() override;
    void OnFrameEnd() override { PlaceQueued(); }

private:
    static bool ComesBefore(const Collider* left, const Collider* right);
    void PlaceQueued();
    void Place(Collider& collider);
    /// Made when the first collider arrives on the layer.
    b2DynamicTree& TreeOf(int layer);
    /// Calls `visit` with each layer of the mask that has a tree, lowest first.
    template <class Visit>
    void ForEachTree(uint32_t layerMask, Visit visit);

    std::array<std::unique_ptr<b2DynamicTree>, 32> _trees;
    std::vector<Weak<Collider>> _queue;
    std::vector<RigidBody*> _bodies;
    uint64_t _arrivals = 0;
};

} // namespace Saltwake::Engine
