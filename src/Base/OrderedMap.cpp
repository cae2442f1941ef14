/*
 * Words the exceptions of OrderedMap; an empty key, which non-text keys also pass, is left out of
 * the message.
 */
#include "Base/OrderedMap.h"

#include <fmt/format.h>

namespace Saltwake::Detail {

void ThrowKeyNotFound(std::string_view key) {
    throw KeyNotFoundError(key.empty() ? "Key not found" : fmt::format("Key not found: \"{}\"", key));
}

void ThrowDuplicateKey(std::string_view key) {
    throw ArgumentError(key.empty() ? "Key already added" : fmt::format("Key already added: \"{}\"", key));
}

} // namespace Saltwake::Detail
