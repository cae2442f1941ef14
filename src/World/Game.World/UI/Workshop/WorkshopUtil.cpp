#include "World/Game.World/UI/Workshop/WorkshopUtil.h"

#include "Base/Numbers.h"
#include "Model/Game.Models/Crafting/RecipeDescription.h"

namespace Saltwake::World::WorkshopUtil {

int UnitTime(const RecipeDescription& recipe, float craftTimeMult) {
    return Numbers::Truncate(1.f / (craftTimeMult + 1.f) * static_cast<float>(recipe.TimeMs));
}

float SliderValueOf(int amount, int maxAmount) {
    if (maxAmount <= 1) return 0;
    return static_cast<float>(amount - 1) / static_cast<float>(maxAmount - 1);
}

int AmountOfSliderValue(float value, int maxAmount) {
    return Numbers::RoundToEven(value * static_cast<float>(maxAmount - 1) + 1.f);
}

} // namespace Saltwake::World::WorkshopUtil
