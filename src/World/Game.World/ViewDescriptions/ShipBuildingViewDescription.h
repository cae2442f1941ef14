#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a building looks on deck and in the windows of the ship.
struct ShipBuildingViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const std::string Icon = Node().GetString("icon");
    const LocalizedText Name = ReadText("nameId");
    const LocalizedText Description = ReadText("descriptionId");
    const LocalizedText SlotsText = Node().GetString("slotTextId").empty()
                                        ? LocalizedText("Ship-buildings_SlotsCount")
                                        : ReadText("slotTextId");
    const LocalizedText SpeedupText = LocalizedText("Ship-buildings_SpeedupText");
    const std::string Prefab = Node().GetString("prefab");
    /// Keeps it out of the list of what can be built.
    const bool InDevelop = Node().GetBool("inDevelop");
    const LocalizedText RarityText = ReadText("rarityTextId");
};

} // namespace Saltwake::World
