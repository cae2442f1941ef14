#pragma once

#include "World/Game.World/Library.h"

namespace Saltwake::Models {
struct RecipeDescription;
}

/// The arithmetic that the production and craft windows share.
namespace Saltwake::World::WorkshopUtil {

/// Milliseconds for one unit of the recipe at a building grade's speed-up, as the slot reckons it.
int UnitTime(const RecipeDescription& recipe, float craftTimeMult);

/// Where the amount chooser's slider stands for an amount from 1 to `maxAmount`.
float SliderValueOf(int amount, int maxAmount);
/// The amount that a slider value from 0 to 1 stands for; a half goes to the even neighbour.
int AmountOfSliderValue(float value, int maxAmount);

} // namespace Saltwake::World::WorkshopUtil
