#pragma once

#include "App/Bootstrap/Library.h"
#include "Base/Json.h"
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Bootstrap {

/// The game data that ships with the game, as one object with a member for each collection.
Json ComposeRepo();

/// Asks the data server for the name of its current pack, fetches that unless it is in the cache, and makes
/// it GlobalState's repositories. What the server fails to deliver is asked for again without limit.
Routine LoadRepoFromServer();

} // namespace Saltwake::Bootstrap
