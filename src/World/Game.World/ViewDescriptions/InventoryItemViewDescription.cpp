#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"

#include "World/Game.World/Texts/PathParser.h"

namespace Saltwake::World {

// Fills the placeholders on each call, so the text follows the current language.
std::string InventoryItemViewDescription::Description() const {
    return PathParser::Parse(_description());
}

} // namespace Saltwake::World
