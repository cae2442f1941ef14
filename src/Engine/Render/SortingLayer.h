#pragma once

#include "Base/Enum.h"

#include <cstdint>

namespace Saltwake::Engine {

/// The planes of the picture, from the back to the front. `Sky` and `UI` take no light;
/// `Background` takes the global light only, so that lamps do not shine on far hills.
enum class SortingLayer : std::int8_t {
    Sky = -3,
    Background,
    Scenery,
    Default,
    MainPlan,
    Npc,
    Character,
    Flyers,
    Water,
    Effects,
    Foreground,
    UI
};
SALTWAKE_ENUM_NAMES(SortingLayer, Sky, Background, Scenery, Default, MainPlan, Npc, Character, Flyers, Water,
                    Effects, Foreground, UI)

} // namespace Saltwake::Engine
