#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// What the view descriptions of items in the bag, on the ground and in the recipe book can be held as.
struct ItemViewDescriptionBase : ViewDescription {
    using ViewDescription::ViewDescription;
};

} // namespace Saltwake::World
