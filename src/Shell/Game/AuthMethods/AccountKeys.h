#pragma once

#include "Shell/Game/Library.h"
#include <optional>
#include <string>

namespace Saltwake::Game {

/// What the account server says when it knows the player: `<server key>:<auth type>-<auth id>`.
struct AccountKeys {
    /// Nothing for a text of another form. What follows a further ":" or "-" is ignored.
    static std::optional<AccountKeys> Parse(std::string_view answer);

    std::string ServerKey;
    std::string AuthType;
    std::string AuthId;

    bool operator==(const AccountKeys&) const = default;
};

} // namespace Saltwake::Game
