// Apart from the rest, so that a program which never asks for the player links none of the rules.
#include "Model/Game.Models/Player.h"
#include "Shell/Game/Common/GlobalState.h"

namespace Saltwake::Game {

Player& GlobalState::GetPlayer() {
    return CastTo<Player>(*Context());
}

} // namespace Saltwake::Game
