#include "App/Bootstrap/GameWindows.h"

#include "World/Game.World/UI/Inventory/InventoryWindowUI.h"
#include "World/Game.World/UI/Shop/Registration.h"
#include "World/Game.World/UI/Shop/ShopWindowUI.h"

namespace Saltwake::Bootstrap {

void LinkWindows() {
    const Ref<GameWindows> windows = New<GameWindows>();
    windows->Shop = [] { return World::OpenShopWindow() != nullptr; };
    windows->Inventory = [] { return World::OpenInventoryWindow() != nullptr; };
    World::HudLinks::Instance().Windows = windows;
    World::LinkShopWindows();
}

} // namespace Saltwake::Bootstrap
