#pragma once

#include "Engine/Scene/Component.h"
#include "World/Game.World/Utils/DirectionUtil.h"

namespace Saltwake::World {

/// A probe: a short ray from its object, by which a character feels the level.
struct RaycastComponent final : Component {
    RaycastSide Side = RaycastSide::Down;
    /// Also gives the ray's length.
    Vector2 Direction;

    void Describe(Fields& fields) override;
};

} // namespace Saltwake::World
