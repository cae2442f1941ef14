/*
 * Converts between a Guid and its short text; Parse undoes each step of Generate.
 */
#include "Shell/Game/Utils/ShortGuidUtil.h"

#include "Engine/Platform/Encoding.h"
#include <algorithm>

namespace Saltwake::Game::ShortGuidUtil {

std::string Generate() {
    std::string text = Encoding::ToBase64(Guid::NewRandom().ToBytes());
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    // Sixteen bytes encode to 24 characters, two of them padding, which leaves 22.
    std::erase(text, '=');
    return text;
}

Guid Parse(std::string_view shortGuid) {
    std::string text(shortGuid);
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Restores the padding: 22 characters need (4 - 2) % 4 = 2. The outer modulo adds none to a
    // length already divisible by four.
    text.append((4 - text.size() % 4) % 4, '=');

    const std::string bytes = Encoding::FromBase64(text);
    Guid guid;
    if (bytes.size() != guid.Value.size()) throw FormatError("A short identifier holds 16 bytes");
    // Swapping the byte order of the first three fields is its own inverse.
    std::ranges::copy(bytes, guid.Value.begin());
    std::ranges::copy(guid.ToBytes(), guid.Value.begin());
    return guid;
}

} // namespace Saltwake::Game::ShortGuidUtil
