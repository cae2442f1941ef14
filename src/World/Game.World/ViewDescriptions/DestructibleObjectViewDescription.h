#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a breakable looks and sounds.
struct DestructibleObjectViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const std::string Prefab = Node().GetString("prefab");
    /// What is left lying when it breaks.
    const std::string RemainPrefab = Node().GetString("remainPrefab");
    const std::string CrushSfx = Node().GetString("crushSfx");
    const std::string HitSfx = Node().GetString("hitSfx");
};

} // namespace Saltwake::World
