/*
 * Registers the shipyard's window and slot types and links the world's window type to a function
 * that opens the window.
 */
#include "World/Game.World/UI/Shipyard/Registration.h"

#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Shipyard/ShipyardWindowUI.h"

namespace Saltwake::World {

void RegisterShipyardWindows() {
    RegisterUI<ShipyardWindowUI, ShipyardSlotUI>("Game.World");
}

void LinkShipyardWindows() {
    // Every call builds a fresh window; the string argument is ignored.
    WorldWindows::Register(UiWindowType::ShipyardWindowUI, [](const std::string&) {
        UIManager::Instance().CreateWindow(New<ShipyardWindowUI>(), /*hidePrevWindow=*/true);
    });
}

} // namespace Saltwake::World
