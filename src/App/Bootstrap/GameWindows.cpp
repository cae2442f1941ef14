#include "App/Bootstrap/GameWindows.h"

#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"

namespace Saltwake::Bootstrap {

bool GameWindows::OpenQuests() {
    return static_cast<bool>(Game::UIManager::Instance().CreateWindow(New<World::QuestsWindowUI>(), true));
}

} // namespace Saltwake::Bootstrap
