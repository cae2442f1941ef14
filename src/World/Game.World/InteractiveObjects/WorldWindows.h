#pragma once

#include "Base/Enum.h"
#include "World/Game.World/Library.h"

#include <functional>
#include <string>

namespace Saltwake::World {

/// The windows and ship screens that an object in the world opens. The numbers are saved in scenes.
enum class UiWindowType {
    None = 0,
    DungeonEntranceWindowUI = 1,
    CraftWindowUI = 2,
    ProductionWindowUI = 3,
    QuestBoardWindowUI = 4,
    EnchantmentWindowUI = 5,
    ShipyardWindowUI = 6,
    BoilerWindow = 7,
    InventoryWindowUI = 8,
    GardenProductionWindowUI = 9,
    KitchenWindowUI = 10,
    CabinWindowUI = 11
};
SALTWAKE_ENUM_NAMES(UiWindowType, None, DungeonEntranceWindowUI, CraftWindowUI, ProductionWindowUI,
                    QuestBoardWindowUI, EnchantmentWindowUI, ShipyardWindowUI, BoilerWindow,
                    InventoryWindowUI, GardenProductionWindowUI, KitchenWindowUI, CabinWindowUI)

/// How the world opens the windows of the features that stand on it. The application registers an opener for
/// each window that the game has; a window without one stays shut, and nothing is said.
namespace WorldWindows {

/// Takes the object's parameter: a workbench or ship-building path, or a quest board's key.
using Opener = std::function<void(const std::string& param)>;

void Register(UiWindowType type, Opener opener);
void Unregister(UiWindowType type);
/// False when nothing opens that window.
bool Open(UiWindowType type, const std::string& param);

} // namespace WorldWindows

} // namespace Saltwake::World
