#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a ground surface looks.
struct SurfaceViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const std::string Prefab = Node().GetString("prefab");
};

} // namespace Saltwake::World
