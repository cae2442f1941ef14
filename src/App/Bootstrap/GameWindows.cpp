#include "App/Bootstrap/GameWindows.h"

#include "World/Game.World/UI/Character/Registration.h"

namespace Saltwake::Bootstrap {

bool GameWindows::OpenCharacter() {
    return World::OpenCharacterWindow();
}

bool GameWindows::OpenComics() {
    return World::OpenComicsWindow();
}

} // namespace Saltwake::Bootstrap
