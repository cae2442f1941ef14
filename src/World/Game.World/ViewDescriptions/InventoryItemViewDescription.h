#pragma once

#include "World/Game.World/ViewDescriptions/ItemViewDescriptionBase.h"

namespace Saltwake::World {

/// How an item looks and reads in windows.
struct InventoryItemViewDescription : ItemViewDescriptionBase {
    using ItemViewDescriptionBase::ItemViewDescriptionBase;
    /// For those who read further keys.
    using ViewDescription::Node;

    /// With its placeholders filled from the game data.
    std::string Description() const;

    const LocalizedText Name = ReadText("nameId");
    const LocalizedText ItemType = ReadText("itemTypeId");
    const std::string Icon = Node().GetString("icon");
    const std::string ArtImage = Node().GetString("art");

private:
    const LocalizedText _description = ReadText("descriptionId");
};

} // namespace Saltwake::World
