#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a workbench is named and drawn.
struct WorkbenchViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const LocalizedText Name = ReadText("nameId");
    const std::string Icon = Node().GetString("icon");
};

} // namespace Saltwake::World
