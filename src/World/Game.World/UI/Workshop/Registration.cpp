/*
 * Makes the workshop windows and the slot widget known to the UI registry, and ties four window
 * types to functions that open the matching window from a string path.
 */
#include "World/Game.World/UI/Workshop/Registration.h"

#include "Shell/Game/UI/UIManager.h"
#include "Shell/Game/UI/UIRegistry.h"
#include "World/Game.World/InteractiveObjects/WorldWindows.h"
#include "World/Game.World/UI/Workshop/CraftWindowUI.h"
#include "World/Game.World/UI/Workshop/ProductionWindowUI.h"

namespace Saltwake::World {

namespace {

// Each instantiation is a plain function of one shared signature, so its address can be registered
// under a window type; the flag asks for the previous window to be hidden.
template <class TWindow>
void Open(const std::string& path) {
    UIManager::Instance().CreateWindow(New<TWindow>(path), /*hidePrevWindow=*/true);
}

} // namespace

void RegisterWorkshopWindows() {
    RegisterUI<ProductionWindowUI, KitchenWindowUI, GardenProductionWindowUI, ProductionSlotUI,
               CraftWindowUI>("Game.World");
}

void LinkWorkshopWindows() {
    WorldWindows::Register(UiWindowType::ProductionWindowUI, &Open<ProductionWindowUI>);
    WorldWindows::Register(UiWindowType::KitchenWindowUI, &Open<KitchenWindowUI>);
    WorldWindows::Register(UiWindowType::GardenProductionWindowUI, &Open<GardenProductionWindowUI>);
    WorldWindows::Register(UiWindowType::CraftWindowUI, &Open<CraftWindowUI>);
}

} // namespace Saltwake::World
