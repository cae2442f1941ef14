/*
 * Draws identifiers from the system's entropy source and writes their 16 bytes as text or in a
 * mixed byte order.
 */
#include "Engine/Platform/Guid.h"

#include "Engine/Platform/Encoding.h"
#include "Engine/Platform/PlatformError.h"

#include <unistd.h>

#include <algorithm>

namespace Saltwake::Engine {

Guid Guid::NewRandom() {
    Guid guid;
    if (::getentropy(guid.Value.data(), guid.Value.size()) != 0)
        throw PlatformError("The system has no secure random source");
    // Only the upper four bits are replaced: a random 0xb7 becomes 0x47.
    guid.Value[6] = (guid.Value[6] & 0x0f) | 0x40; // The version.
    guid.Value[8] = (guid.Value[8] & 0x3f) | 0x80; // The variant.
    return guid;
}

std::string Guid::ToString() const {
    std::string text = Encoding::ToHex(std::string(Value.begin(), Value.end()));
    // Each position counts the dashes already inserted, so the order must be ascending.
    for (std::size_t position : {8, 13, 18, 23}) text.insert(position, 1, '-');
    return text;
}

std::string Guid::ToBytes() const {
    std::string bytes(Value.begin(), Value.end());
    // The bytes 00 11 22 33 become 33 22 11 00; the last eight bytes keep their order.
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
    return bytes;
}

} // namespace Saltwake::Engine
