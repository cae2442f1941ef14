#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a projectile looks in flight and when it hits.
struct ProjectileViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    /// True unless the entry says otherwise; a projectile without an entry has nothing to leave there.
    const bool StayInWall = Node().GetBool("stay", Node().Initialized());
    const float ShakeIntensity = Node().GetFloat("shakeIntensity");
    const float ShakeTime = Node().GetFloat("shakeTime");
    const float ShakeFrequency = Node().GetFloat("shakeFrequency");
    const std::string Prefab = Node().GetString("prefab");
    /// Seconds of flight before it can be seen.
    const float ShowDelay = Node().GetFloat("showDelay");
    /// The marker at the place where it will land.
    const std::string TargetPrefab = Node().GetString("targetPrefab");
};

} // namespace Saltwake::World
