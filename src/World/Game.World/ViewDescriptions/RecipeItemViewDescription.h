#pragma once

#include "World/Game.World/ViewDescriptions/ItemViewDescriptionBase.h"

namespace Saltwake::World {

/// How a blueprint looks and reads.
struct RecipeItemViewDescription final : ItemViewDescriptionBase {
    using ItemViewDescriptionBase::ItemViewDescriptionBase;
    /// For those who read further keys.
    using ViewDescription::Node;

    const LocalizedText Name = LocalizedText(Node().GetString("nameId", "Empty"));
    const LocalizedText ItemType = LocalizedText(Node().GetString("itemTypeId", "NoType"));
    const LocalizedText Description = LocalizedText(Node().GetString("descriptionId", "Empty"));
    /// The item that it teaches to make.
    const std::string ItemPath = Node().GetString("itemPath");
    const std::string Icon = Node().GetString("icon");
};

} // namespace Saltwake::World
