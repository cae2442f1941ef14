/*
 * Takes a faction's reward in the model first, then queues a command naming the faction, level and
 * index.
 */
#include "Shell/Game/Services/Communication/Commands/FactionCommands.h"

#include "Model/Game.Models/Factions/Faction.h"

namespace Saltwake::Game {

void FactionTakeRewardCommand::Create(Faction& faction, int repLevel, int index) {
    faction.TakeReward(repLevel, index);
    Queue(New<FactionTakeRewardCommand>(faction.Key(), repLevel, index));
}

} // namespace Saltwake::Game
