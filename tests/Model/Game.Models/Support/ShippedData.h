#pragma once

#include "Base/Json.h"

/// The game's own data, read from the content sources once per process.
namespace Saltwake::Models::ShippedData {

const Json& GameData();
/// The document of a new player.
const Json& NewPlayer();

/// `document` with the JSON text `patch` laid over it: objects merge at every depth, null removes a member,
/// and anything else replaces what was there.
Json Patched(const Json& document, std::string_view patch);

} // namespace Saltwake::Models::ShippedData
