#pragma once

#include "App/Bootstrap/Library.h"
#include "Base/Json.h"
#include "Runtime/Futures/Routine.h"
#include "Shell/Config/Config.h"

namespace Saltwake::Game {
class CommunicationService;
class IRequestFuture;
} // namespace Saltwake::Game

namespace Saltwake::Models {
class Player;
}

namespace Saltwake::SharedUtils {
class DefaultContainer;
}

namespace Saltwake::Bootstrap {

/// The container of the services that live as long as the loaded player.
inline constexpr const char* MainContainer = "MainContainer";

/// Fetches the player, from the server or the saved game, and sets up all that lasts until the next restart.
/// A server is asked until it answers; a saved game that cannot be loaded is a failure, and stays as it is.
Routine ReloadablePartCoroutine();

/// The answer to "getPlayer".
struct PlayerAnswer {
    std::string Text;
    Json State;
    int64_t ServerTime = 0;
};

/// Throws for anything but a JSON object that came with the server's time.
PlayerAnswer ReadAnswer(const Game::IRequestFuture& request);
/// The answer's player on GlobalState's game data, initialised and ready for its ticks.
Ref<Models::Player> LoadPlayer(const PlayerAnswer& answer);

/// Hands the player to the communication service and the analytics, fills `services` with the communication
/// service and the other services of the player, registers it and applies the client settings.
void RegisterMainContainer(DefaultContainer& services, Game::CommunicationService& communication,
                           Models::Player& player, bool saving = Config::Server().empty());

/// Sails on for the time that the game was away, and sends the commands that this and the load have queued.
void CatchUp();

} // namespace Saltwake::Bootstrap
