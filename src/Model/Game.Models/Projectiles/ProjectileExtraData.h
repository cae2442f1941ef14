#pragma once

#include "Base/Strings.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct ProjectileDescription;

/// The hit data of a projectile, which the world hands to the effects that the hit applies.
struct ProjectileExtraData final : Object {
    static constexpr int Hash = Strings::StableHash("ProjectileExtraData");

    ProjectileExtraData(float distance, const Models::ProjectileDescription& description)
        : Distance(distance), ProjectileDescription(description) {}

    /// How far it flew.
    const float Distance;
    const Models::ProjectileDescription& ProjectileDescription;
};

} // namespace Saltwake::Models
