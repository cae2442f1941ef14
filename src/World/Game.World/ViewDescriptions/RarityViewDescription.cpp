/*
 * Reads a colour either from a list of bytes, which must be there, or from text, which may be
 * missing.
 */
#include "World/Game.World/ViewDescriptions/RarityViewDescription.h"

#include "Base/Strings.h"

namespace Saltwake::World {

Color RarityViewDescription::ReadBytes(std::string_view key) const {
    const std::vector<uint8_t> bytes = Node().GetByteArray(key);
    // Guards the four reads by index below; a fifth number would be ignored.
    if (bytes.size() < 4)
        throw OutOfRangeError(fmt::format("Rarity {}: \"{}\" needs four numbers", Node().Key(), key));
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

Color RarityViewDescription::ReadHex(std::string_view key) const {
    return Color::TryParse(Node().GetString(key)).value_or(Color::Clear());
}

} // namespace Saltwake::World
