#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How an upgrade shows in the shipyard. The three lists go by the upgrade's level.
struct ShipUpgradeViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const std::string Icon = Node().GetString("icon");
    const int Order = Node().GetInt("order");
    const LocalizedText Name = ReadText("nameId");
    /// Text ids.
    const std::vector<std::string> Descriptions = Node().GetStringArray("descriptionIds");
    const std::vector<std::string> Images = Node().GetStringArray("images");
    const std::vector<std::string> ItemPaths = Node().GetStringArray("itemPaths");
};

} // namespace Saltwake::World
