#include "App/Bootstrap/GameWindows.h"

#include "World/Game.World/UI/Character/Registration.h"

namespace Saltwake::Bootstrap {

bool GameWindows::OpenCharacter() {
    return World::OpenCharacterWindow();
}

} // namespace Saltwake::Bootstrap
