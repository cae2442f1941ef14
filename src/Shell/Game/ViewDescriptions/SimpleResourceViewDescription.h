/*
 * Copies a currency's icon, text ids and rarity out of its entry during construction; the texts
 * are looked up only when called, so they follow the language.
 */
#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"

namespace Saltwake::Game {

/// An entry of "^simple-resources": how a currency looks.
struct SimpleResourceViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    const std::string Icon = Node().GetString("icon");
    const LocalizedText Name = ReadText("nameId");
    const LocalizedText Description = ReadText("descriptionId");
    const LocalizedText Type = ReadText("typeId");
    const int Rarity = Node().GetInt("rarity");
};

} // namespace Saltwake::Game
