#pragma once

#include "Base/Json.h"
#include "Shell/Config/Library.h"

/// The addresses and switches of one build type: its section of the built-in text "config". What the
/// section leaves out is false or empty.

namespace Saltwake::Configuration::Config {

/// Comes after BuildInfo::Load. Throws FormatError for an unknown build type or a value of the wrong
/// kind, and then changes nothing.
void Load(std::string_view buildType);

/// Whether long request bodies are compressed.
bool PackMessage();
/// "Remote" when assets have to be downloaded, "Local" when all of them ship with the game.
const std::string& AddressablePathsType();
const std::string& AssetsBuildPath();
const std::string& AssetsUrl();
/// The list of accepted build numbers; empty skips the check.
const std::string& CheckVerUrl();
/// Where the repository packs are; empty means the built-in game data.
const std::string& ReposUrl();
/// The game server; empty means offline.
const std::string& Server();
/// The account server; empty skips the sign-in.
const std::string& Auth();
/// No sign-in and no player load at start-up.
bool BotMode();
/// Whether the developer buttons are shown.
bool Cheat();
bool Sign();

/// Fills in "{BuildTarget}", "{AppVersion}" (with "_" for each dot) and "{BuildNumber}".
std::string AssignParams(std::string_view value);

/// The loaded section, as written.
const Json& Section();

/// Any flag, number or text of the section; T's default when the key is absent or null.
template <class T>
T GetValue(std::string_view key) {
    const Json& value = Section()[key];
    if (value.IsNull()) return T{};
    if constexpr (std::same_as<T, bool>) return value.AsBool();
    else if constexpr (std::integral<T>) return static_cast<T>(value.AsInteger());
    else if constexpr (std::floating_point<T>) return static_cast<T>(value.AsDouble());
    else return value.AsString();
}

} // namespace Saltwake::Configuration::Config
