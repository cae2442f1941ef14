#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Utils/DirectionUtil.h"

namespace Saltwake::Engine {
class BoxCollider;
}

namespace Saltwake::World {

/// Tells the probes of a character what it can do at some place. It moves its object to the layer
/// `LevelComponent`, so a level need not say that.
struct LevelMarker : Component {
    /// The box on the same object.
    Weak<BoxCollider> Collider;

    void OnCreate() override;
};

/// A ledge to climb onto. It is a child of that ground or platform.
struct CornerComponent final : LevelMarker {
    /// The side of the probe that is to find it: `Right` for a ledge's left end, `Up` for its whole top.
    RaycastSide From = RaycastSide::Up;
    Weak<SceneObject> ParentObject;

    void Describe(Fields& fields) override;
    void OnStart() override;
};

/// A wall to slide down and jump off.
struct WallComponent final : LevelMarker {
    /// The side of the probe that is to find it: `Right` for a wall's left face.
    RaycastSide From = RaycastSide::Right;

    void Describe(Fields& fields) override;
};

struct LadderComponent final : LevelMarker {};

/// A face across which a hero climbs in all directions.
struct ClimbingWallComponent final : LevelMarker {};

/// A ceiling so low that a slide goes on until it is passed.
struct SlideCeilComponent final : LevelMarker {};

enum class PhysMaterial { None };
SALTWAKE_ENUM_NAMES(PhysMaterial, None)

/// What a floor is made of.
struct PhysMaterialComponent final : Component {
    PhysMaterial Material = PhysMaterial::None;

    void Describe(Fields& fields) override;
};

/// An author's note of where a piece of scenery is meant to be drawn. The game does not read it.
struct SetLayerAndOffsetComponent final : Component {
    std::string Layer;
    int Offset = 0;

    void Describe(Fields& fields) override;
};

void RegisterLevelMarkerComponents();

} // namespace Saltwake::World
