/*
 * Checks and stores the player's name, and passes the chosen language on to the application's
 * writer. The name is saved with the model, but the locale is not kept here. SetPreferenceWriter
 * has to run before the first SetLocale, which throws otherwise.
 */
#include "Model/Game.Models/Settings/PlayerSettings.h"

#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"

#include <algorithm>

namespace Saltwake::Models {

namespace {

constexpr std::string_view DefaultPlayerName = "Vaskor";

PlayerSettings::PreferenceWriter preferenceWriter = nullptr;

// The last range covers tab, line feed, vertical tab, form feed and carriage return. A byte
// outside ASCII fits no range, so accented letters are refused.
bool IsAllowedInName(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == ' ' ||
           (character >= '\t' && character <= '\r');
}

} // namespace

void PlayerSettings::SetPreferenceWriter(PreferenceWriter writer) {
    preferenceWriter = writer;
}

PlayerSettings::PlayerSettings(std::string key, const RawNode& initNode, SettingsCategories& categories,
                               SettingsDescription& description, IContext& context)
    : ModelBase(std::move(key), initNode, context), _categories(categories), _description(&description) {}

std::string PlayerSettings::GetPlayerName() const {
    return _playerName.empty() ? std::string(DefaultPlayerName) : _playerName;
}

void PlayerSettings::SetPlayerName(std::string playerName) {
    // With a limit of 20, 20 characters pass and 21 do not. Both checks precede the assignment, so
    // a refused name leaves the old one and raises no event.
    if (std::cmp_greater(Strings::CharacterCount(playerName), Description().PlayerNameLength)) {
        throw ArgumentError("playerName is too long");
    }
    if (!std::ranges::all_of(playerName, IsAllowedInName)) {
        throw ArgumentError("playerName contains invalid characters");
    }
    _playerName = std::move(playerName);
    Call(_categories.NameChanged);
}

void PlayerSettings::SetLocale(std::string_view locale) {
    if (!preferenceWriter) throw InvalidOperationError("PlayerSettings has no preference writer");
    preferenceWriter("Locale", locale);
    Call(_categories.LocaleChanged);
}

Json PlayerSettings::Serialize() {
    // Saves the stored name, so an empty one stays empty and the default is never written.
    return SerializeUtil::SetArgs({{"name", _playerName}});
}

} // namespace Saltwake::Models
