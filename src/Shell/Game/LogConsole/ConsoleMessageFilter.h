#pragma once

#include "Shell/Game/Library.h"
#include <string>
#include <unordered_set>

namespace Saltwake::Game {

/// The log entries that a tester has asked not to be interrupted by again.
class ConsoleMessageFilter {
public:
    /// The message, followed by the digest of the stack trace.
    static std::string GetHashString(std::string_view message, std::string_view stackTrace);
    /// SHA-256, in upper-case hexadecimal.
    static std::string GetHash(std::string_view text);

    bool IsFiltered(std::string_view message, std::string_view stackTrace) const;
    void SetFilter(std::string_view message, std::string_view stackTrace, bool isFiltered);

private:
    std::unordered_set<std::string> _filteredMessages;
};

} // namespace Saltwake::Game
