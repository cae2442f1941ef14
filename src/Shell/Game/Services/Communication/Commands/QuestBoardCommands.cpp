/*
 * Runs each action on the board first and then queues a command with the board's key; if the board
 * throws, nothing is queued.
 */
#include "Shell/Game/Services/Communication/Commands/QuestBoardCommands.h"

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

} // namespace Saltwake::Game
