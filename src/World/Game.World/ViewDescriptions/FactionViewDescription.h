/*
 * Reads a faction's texts, icons and rarity from its node once, when the object is made.
 */
#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

/// How a faction is named and drawn.
struct FactionViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    // The initialisers run in the order of declaration, after the base, which `ReadText` and
    // `Node` depend on.
    const LocalizedText Name = ReadText("nameId");
    const LocalizedText Description = ReadText("descriptionId");
    const LocalizedText Type = ReadText("typeId");
    const std::string Icon = Node().GetString("icon");
    const std::string MapIcon = Node().GetString("mapIcon");
    const int Rarity = Node().GetInt("rarity");
};

} // namespace Saltwake::World
