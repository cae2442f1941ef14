#pragma once

#include "App/Bootstrap/Library.h"
#include "Runtime/Futures/Routine.h"

namespace Saltwake::Bootstrap {

/// The container of the services that live as long as the loaded player.
inline constexpr const char* MainContainer = "MainContainer";

/// Fetches the player, from the server or the saved game, and sets up all that lasts until the next restart.
/// A server is asked until it answers; a saved game that cannot be loaded is a failure, and stays as it is.
Routine ReloadablePartCoroutine();

/// Sails on for the time that the game was away, and sends the commands that this and the load have queued.
void CatchUp();

} // namespace Saltwake::Bootstrap
