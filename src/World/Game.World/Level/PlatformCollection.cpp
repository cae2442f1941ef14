/*
 * Remembers which colliders something holds on to, one slot for each way of holding, and turns
 * their movement into an offset. SetPlatform fills or empties a slot, and CalcOffsets then reports
 * the movement since its previous call.
 */
#include "World/Game.World/Level/PlatformCollection.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/SceneObject.h"
#include "World/Game.World/Level/LevelMarkers.h"

namespace Saltwake::World {

void PlatformCollection::SetPlatform(int platformType, Collider* collider) {
    PlatformData& platform = _platforms.at(platformType);
    // Read before the slot is overwritten; afterwards Check would be true for whatever collider
    // came in, and the material would not be looked up.
    const bool wasHeld = Check(platformType, collider);
    if (!collider) {
        // Or whoever jumps on a moving platform would be thrown, on landing, by all the way that it has gone.
        if (_lastCollider == platform.Collider.Get()) _lastCollider = nullptr;
        platform = {};
        return;
    }
    platform.Collider = collider;
    // Setting the same collider again leaves the remembered position alone, so movement not yet
    // reported by CalcOffsets is kept.
    if (_lastCollider != collider) {
        _lastCollider = collider;
        platform.PrevColliderPosition = collider->GetSceneObject().Position();
    }
    if (!wasHeld) platform.Material = collider->GetSceneObject().GetComponent<PhysMaterialComponent>();
}

bool PlatformCollection::Check(int platformType, const Collider* collider) const {
    return collider && FindCollider(platformType) == collider;
}

// Asking uses the movement up: a platform that went from (3, 1) to (3.5, 1) gives (0.5, 0), and a
// second call at once gives zero.
Vector2 PlatformCollection::CalcOffsets() {
    Vector2 offset;
    for (PlatformData& platform : _platforms) {
        if (!platform.Collider) continue;
        const Vector2 position = platform.Collider->GetSceneObject().Position();
        offset += position - platform.PrevColliderPosition;
        platform.PrevColliderPosition = position;
    }
    return offset;
}

} // namespace Saltwake::World
