/*
 * Connects the HUD's window requests to the functions of World that open the windows, and reduces
 * each outcome to a bool. For the inventory and the shop that means a result other than null,
 * while the quest window is created here and handed to the UIManager directly.
 */
#include "App/Bootstrap/GameWindows.h"

#include "Shell/Game/UI/UIManager.h"
#include "World/Game.World/UI/Character/Registration.h"
#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Party/Registration.h"
#include "World/Game.World/UI/Quests/QuestsWindowUI.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

namespace Saltwake::Bootstrap {

bool GameWindows::OpenCharacter() {
    return World::OpenCharacterWindow();
}

bool GameWindows::OpenQuests() {
    return static_cast<bool>(Game::UIManager::Instance().CreateWindow(New<World::QuestsWindowUI>(), true));
}

bool GameWindows::OpenInventory() {
    return World::OpenInventoryWindow() != nullptr;
}

bool GameWindows::OpenShop() {
    return World::OpenShopWindow() != nullptr;
}

bool GameWindows::OpenCreateParty() {
    return World::OpenCreatePartyWindow();
}

bool GameWindows::OpenComics() {
    return World::OpenComicsWindow();
}

} // namespace Saltwake::Bootstrap
