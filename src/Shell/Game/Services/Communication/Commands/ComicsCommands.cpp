/*
 * Takes the reward in the local model first; if that throws, no message is queued.
 */
#include "Shell/Game/Services/Communication/Commands/ComicsCommands.h"

#include "Model/Game.Models/Story/Comics.h"

namespace Saltwake::Game {

void ComicsTakeRewardsCommand::Create(Comics& comics) {
    comics.TakeReward();
    Queue(New<ComicsTakeRewardsCommand>(comics.Key()));
}

} // namespace Saltwake::Game
