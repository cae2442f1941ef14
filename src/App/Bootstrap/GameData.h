#pragma once

#include "App/Bootstrap/Library.h"
#include "Base/Json.h"
#include "Runtime/Futures/Routine.h"

#include <filesystem>

namespace Saltwake::Bootstrap {

/// The game data that ships with the game, as one object with a member for each collection.
Json ComposeRepo();

/// Unpacks a pack that the data server sent into its folder of the cache. The folder counts as complete, so
/// it only appears once it is. A failure is logged.
bool Unpack(std::string_view archive, const std::filesystem::path& folder);
/// The game data of an unpacked pack: a member for each file without an extension. A file that is not JSON
/// is a FormatError, and the folder is deleted, so that the next start fetches the pack anew.
Json ReadPack(const std::filesystem::path& folder);

/// Asks the data server for the name of its current pack, fetches that unless it is in the cache, and makes
/// it GlobalState's repositories. What the server fails to deliver is asked for again without limit.
Routine LoadRepoFromServer();

} // namespace Saltwake::Bootstrap
