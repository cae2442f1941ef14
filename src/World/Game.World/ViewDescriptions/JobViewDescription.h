#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a cabin job is named and drawn.
struct JobViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const LocalizedText Name = ReadText("nameId");
    const LocalizedText Description = ReadText("descriptionId");
    const std::string Icon = Node().GetString("icon");
    const int Rarity = Node().GetInt("rarity");
};

} // namespace Saltwake::World
