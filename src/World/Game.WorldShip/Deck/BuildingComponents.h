#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.WorldShip/Library.h"

#include <unordered_set>

namespace Saltwake::Engine {
class BoxCollider;
class Collider;
class SpriteRenderer;
} // namespace Saltwake::Engine

/// The parts of a building's template that the building views keep in step with the deck around it.
namespace Saltwake::WorldShip {

using BuildingColliders = std::unordered_set<const Collider*>;

/// The looks of a building by grade: element 2g is grade g, element 2g + 1 the preview of grade g + 1 that
/// the upgrade panel shows.
class ShipBuildingGradesView final : public Component {
public:
    std::vector<Weak<SceneObject>> Grades;

    void Describe(Fields& fields) override;
};

/// A support, rope or ladder that hangs from the building down to whatever stands below it. It shows only
/// where there is a gap of more than `threshold` to bridge.
class StretchingObjectComponent final : public Component {
public:
    float additionalLength = 0;
    float threshold = 0.1f;
    Weak<SceneObject> linked;
    /// The building's own colliders, which the measurement looks through.
    std::optional<BuildingColliders> IgnoreColliders;

    void Init();
    void Process();

    void Describe(Fields& fields) override;

private:
    Weak<SpriteRenderer> _renderer;
    Weak<BoxCollider> _boxCollider;
    uint32_t _mask = 0;
    Ref<SceneObject> _point;
    bool _init = false;
};

/// Parts, such as a roof or a chimney, that go while something stands within `height` above the building.
class BuildingHideCeilingComponent final : public Component {
public:
    float height = 1;
    std::optional<BuildingColliders> IgnoreColliders;

    void Init();
    void Process();

    void Describe(Fields& fields) override;

private:
    Weak<BoxCollider> _boxCollider;
    uint32_t _mask = 0;
    bool _init = false;
};

/// Shown only while the building stands above the deck's floor: the feet of a raised building.
class BuildingHideGroundComponent final : public Component {};

/// Shown while goods are ready to be taken, or, on the cabin, while a job waits for its reward.
class ReadySignComponent final : public Component {};

} // namespace Saltwake::WorldShip
