#pragma once

#include "Shell/Config/Config.h"

#include "App/Bootstrap/Library.h"

namespace Saltwake::Models {
class Player;
}

namespace Saltwake::SharedUtils {
class ILocatorContainer;
}

/// The lists of all that the libraries bring to the game. A new library or service is one line in one of
/// them.

namespace Saltwake::Bootstrap {

/// Makes every library's components known to content, and connects the calls that go up the layers. The game
/// and the content checker call it once their application runs.
void RegisterComponents();

/// The services that last for the whole run. The account is known by now.
void RegisterStaticServices(ILocatorContainer& services);

/// The services that last until the next restart, beside the communication service. An offline game saves
/// itself, unless it is a replay.
void RegisterPlayerServices(ILocatorContainer& services, Player& player,
                            bool saving = Config::Server().empty());

/// Moves the state console off its usual port until the application ends; 0 takes any free one.
void SetConsolePort(int port);

} // namespace Saltwake::Bootstrap
