#pragma once

#include "Shell/Game/Library.h"
#include <string>

/// Which way this device signs in, kept in the preferences.

namespace Saltwake::Game::AuthMethodConstants {

inline constexpr std::string_view AuthMethodKey = "AuthMethod";
inline constexpr std::string_view Local = "local";
inline constexpr std::string_view GoogleGame = "google";

/// `Local` until another is stored.
std::string GetAuthMethod();
void SetAuthMethod(std::string_view name);

} // namespace Saltwake::Game::AuthMethodConstants
