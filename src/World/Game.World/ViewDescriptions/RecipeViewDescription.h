#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a recipe is listed.
struct RecipeViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    /// Shown as it stands, in every language.
    const std::string Name = Node().GetString("name");
    const std::string Icon = Node().GetString("icon");
};

} // namespace Saltwake::World
