/*
 * Stores the new name in the settings, then queues a command that carries the same text.
 */
#include "Shell/Game/Services/Communication/Commands/PlayerSettingCommands.h"

#include "Model/Game.Models/Settings/PlayerSettings.h"

namespace Saltwake::Game {

void PlayerSettingsChangeNameCommand::Create(const std::string& name, PlayerSettings& settings) {
    settings.SetPlayerName(name);
    Queue(New<PlayerSettingsChangeNameCommand>(name));
}

} // namespace Saltwake::Game
