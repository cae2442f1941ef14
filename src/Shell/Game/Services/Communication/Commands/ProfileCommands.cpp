/*
 * Changes the model first and queues the matching command after it, so a change that throws is
 * never reported to the server.
 */
#include "Shell/Game/Services/Communication/Commands/ProfileCommands.h"

#include "Model/Game.Models/Settings/PlayerSettings.h"
#include "Model/Game.Models/Story/Comics.h"

namespace Saltwake::Game {

void ComicsTakeRewardsCommand::Create(Comics& comics) {
    comics.TakeReward();
    Queue(New<ComicsTakeRewardsCommand>(comics.Key()));
}

void PlayerSettingsChangeNameCommand::Create(const std::string& name, PlayerSettings& settings) {
    settings.SetPlayerName(name);
    Queue(New<PlayerSettingsChangeNameCommand>(name));
}

} // namespace Saltwake::Game
