/*
 * Keeps the name of the sign-in method in the preferences, unchecked, and reads "local" when none
 * is stored.
 */
#include "Shell/Game/AuthMethods/AuthMethodConstants.h"

#include "Engine/Platform/Preferences.h"

namespace Saltwake::Game::AuthMethodConstants {

std::string GetAuthMethod() {
    return Preferences::GetString(AuthMethodKey, Local);
}

void SetAuthMethod(std::string_view name) {
    Preferences::SetString(AuthMethodKey, name);
}

} // namespace Saltwake::Game::AuthMethodConstants
