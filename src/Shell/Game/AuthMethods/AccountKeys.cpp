#include "Shell/Game/AuthMethods/AccountKeys.h"

#include "Base/Strings.h"

namespace Saltwake::Game {

std::optional<AccountKeys> AccountKeys::Parse(std::string_view answer) {
    const auto pieces = Strings::Split(answer, ':');
    if (pieces.size() < 2) return std::nullopt;
    const auto identity = Strings::Split(pieces[1], '-');
    if (identity.size() < 2) return std::nullopt;
    return AccountKeys{pieces[0], identity[0], identity[1]};
}

} // namespace Saltwake::Game
