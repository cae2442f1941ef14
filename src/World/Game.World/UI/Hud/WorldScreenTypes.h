#pragma once

#include "World/Game.World/Library.h"
#include <cstdint>

namespace Saltwake::World {

/// The parts of the world screen, one bit each, and the masks by which they are shown and hidden together.
enum class WorldScreenTypes : int32_t {
    None = 0,
    ScreenJoystick = 1,
    HeroSelect = 2,
    ControlButtons = 4,
    HealthBarPanel = 8,
    InteractiveObjects = 16,
    Stamina = 32,
    QuestHud = 64,
    HudNotification = 128,
    MainButtons = 256,
    ConsumablesSlots = 512,
    MiniMap = 1024,
    RunAwayButton = 2048,
    Bubbles = 4096,
    Resources = 8192,
    Vignette = 16384,

    HideInEncounter = MainButtons,
    /// What the main menu covers.
    HideMainMenuUI = ScreenJoystick | QuestHud | Resources,
    BossWin = 32639,
    /// Everything but the quest HUD stays out of the sea chart's way.
    ShipMap = 32703,
    All = 32767,
};

constexpr WorldScreenTypes operator|(WorldScreenTypes a, WorldScreenTypes b) {
    return static_cast<WorldScreenTypes>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

} // namespace Saltwake::World
