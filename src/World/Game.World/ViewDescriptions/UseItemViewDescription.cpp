/*
 * Collects the "byEffectTypes" values of the item's node, keeping the first of each: Healing,
 * Stamina, Healing becomes Healing, Stamina.
 */
#include "World/Game.World/ViewDescriptions/UseItemViewDescription.h"

namespace Saltwake::World {

std::vector<ByEffectTypes> UseItemViewDescription::ReadCategories() const {
    std::vector<World::ByEffectTypes> categories;
    for (const auto category : ReadEnums<World::ByEffectTypes>("byEffectTypes")) {
        if (std::ranges::find(categories, category) == categories.end()) categories.push_back(category);
    }
    return categories;
}

} // namespace Saltwake::World
