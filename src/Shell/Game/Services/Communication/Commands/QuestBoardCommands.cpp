#include "Shell/Game/Services/Communication/Commands/QuestBoardCommands.h"

#include "Model/Game.Models/Factions/Faction.h"
#include "Model/Game.Models/QuestBoards/QuestBoard.h"

namespace Saltwake::Game {

void QuestBoardGenerateQuestsCommand::Create(QuestBoard& questBoard) {
    questBoard.GenerateQuests();
    Queue(New<QuestBoardGenerateQuestsCommand>(questBoard.Key()));
}

void QuestBoardTakeRewardsCommand::Create(QuestBoard& questBoard) {
    questBoard.TakeRewards();
    Queue(New<QuestBoardTakeRewardsCommand>(questBoard.Key()));
}

void FactionTakeRewardCommand::Create(Faction& faction, int repLevel, int index) {
    faction.TakeReward(repLevel, index);
    Queue(New<FactionTakeRewardCommand>(faction.Key(), repLevel, index));
}

} // namespace Saltwake::Game
