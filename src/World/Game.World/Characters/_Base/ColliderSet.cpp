/*
 * Keeps weak references in a plain list, without duplicates or nulls on entry. A destroyed
 * collider's entry stays until the next Remove or RemoveIf sweeps it out, so IsEmpty looks for a
 * living member instead of asking the list's size.
 */
#include "World/Game.World/Characters/_Base/ColliderSet.h"

#include "Base/Lists.h"
#include "Engine/Physics/Collider.h"

namespace Saltwake::World {

void ColliderSet::Add(Collider* collider) {
    if (collider && !Contains(collider)) _colliders.emplace_back(collider);
}

void ColliderSet::Remove(const Collider* collider) {
    RemoveIf([collider](const Collider& member) { return &member == collider; });
}

void ColliderSet::RemoveIf(const std::function<bool(const Collider&)>& test) {
    // The dead are caught first, so `test` gets only living colliders.
    std::erase_if(_colliders, [&](const Weak<Collider>& member) { return !member || test(*member); });
}

bool ColliderSet::Contains(const Collider* collider) const {
    return collider && Saltwake::Contains(_colliders, collider);
}

bool ColliderSet::IsEmpty() const {
    return std::ranges::none_of(_colliders, &Weak<Collider>::Get);
}

} // namespace Saltwake::World
