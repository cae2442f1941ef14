/*
 * Remembers log entries as strings built from message and stack trace, and filters an entry whose
 * string is in the set.
 */
#include "Shell/Game/LogConsole/ConsoleMessageFilter.h"

#include "Base/Strings.h"
#include "Engine/Platform/Encoding.h"

namespace Saltwake::Game {

std::string ConsoleMessageFilter::GetHashString(std::string_view message, std::string_view stackTrace) {
    // The digest always takes the last 64 characters, so the same message with another trace gives
    // another string, and the boundary between the two parts stays clear.
    return std::string(message) + GetHash(stackTrace);
}

std::string ConsoleMessageFilter::GetHash(std::string_view text) {
    return Strings::ToUpper(Encoding::ToHex(Encoding::Sha256(text)));
}

bool ConsoleMessageFilter::IsFiltered(std::string_view message, std::string_view stackTrace) const {
    return _filteredMessages.contains(GetHashString(message, stackTrace));
}

void ConsoleMessageFilter::SetFilter(std::string_view message, std::string_view stackTrace, bool isFiltered) {
    if (isFiltered) _filteredMessages.insert(GetHashString(message, stackTrace));
    else _filteredMessages.erase(GetHashString(message, stackTrace));
}

} // namespace Saltwake::Game
