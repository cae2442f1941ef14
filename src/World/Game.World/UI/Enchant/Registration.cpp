/*
 * Registers the enchantment window and its result overlays with the UI system, and ties the
 * window's type to a function that opens it.
 */
#include "World/Game.World/UI/Enchant/Registration.h"

#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Enchant/EnchantmentOverlays.h"
#include "World/Game.World/UI/Enchant/EnchantmentWindowUI.h"

namespace Saltwake::World {

void RegisterEnchantWindows() {
    RegisterUI<EnchantmentWindowUI, EnchantmentOverlaySuccessUI, EnchantmentOverlayNeutralUI,
               EnchantmentOverlayFailUI>("Game.World");
}

void LinkEnchantWindows() {
    // The string argument is not used, and each request creates a new window.
    WorldWindows::Register(UiWindowType::EnchantmentWindowUI, [](const std::string&) {
        UIManager::Instance().CreateWindow(New<EnchantmentWindowUI>(), /*hidePrevWindow=*/true);
    });
}

} // namespace Saltwake::World
