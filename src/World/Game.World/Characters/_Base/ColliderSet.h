#pragma once

#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::Engine {
class Collider;
}

namespace Saltwake::World {

/// A few colliders, none of which it keeps alive. One that is destroyed is no longer in the set.
class ColliderSet {
public:
    void Add(Collider* collider);
    void Remove(const Collider* collider);
    void RemoveIf(const std::function<bool(const Collider&)>& test);
    void Clear() { _colliders.clear(); }

    bool Contains(const Collider* collider) const;
    bool IsEmpty() const;

private:
    std::vector<Weak<Collider>> _colliders;
};

} // namespace Saltwake::World
