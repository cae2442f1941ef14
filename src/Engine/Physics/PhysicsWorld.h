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

/// Keeps the enabled colliders in a tree of bounding boxes, and steps the bodies. A collider that
/// moves only joins a queue, which the next query works off. Game code goes through Physics.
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
    /// Null when the filter rejects it.
    Collider* ColliderAt(int proxy, ColliderFilter filter) const;

    std::unique_ptr<b2DynamicTree> _tree;
    std::vector<Weak<Collider>> _queue;
    std::vector<RigidBody*> _bodies;
    uint64_t _arrivals = 0;
};

} // namespace Saltwake::Engine
