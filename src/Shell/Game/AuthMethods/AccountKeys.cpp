#include "Shell/Game/AuthMethods/AccountKeys.h"

#include "Base/Strings.h"

#include <algorithm>

namespace Saltwake::Game {
namespace {

/// The key has to fit into a header of every later exchange.
bool IsUsableKey(std::string_view key) {
    return !key.empty() && std::ranges::none_of(key, [](unsigned char byte) { return byte < ' '; });
}

} // namespace

std::optional<AccountKeys> AccountKeys::Parse(std::string_view answer) {
    const auto pieces = Strings::Split(answer, ':');
    if (pieces.size() < 2 || !IsUsableKey(pieces[0])) return std::nullopt;
    const auto identity = Strings::Split(pieces[1], '-');
    if (identity.size() < 2) return std::nullopt;
    return AccountKeys{pieces[0], identity[0], identity[1]};
}

} // namespace Saltwake::Game
