#pragma once

#include "World/Game.World/ViewDescriptions/InventoryItemViewDescription.h"

namespace Saltwake::World {

/// What a consumable is good for.
enum class ByEffectTypes { None = 0, Resurrection = 1, Healing = 2, Stamina = 4, Attack = 8, Defense = 16 };
SALTWAKE_ENUM_NAMES(ByEffectTypes, None, Resurrection, Healing, Stamina, Attack, Defense)

/// The view of an item that can be used.
struct UseItemViewDescription : InventoryItemViewDescription {
    using InventoryItemViewDescription::InventoryItemViewDescription;

    /// Each once, in the order of the data; empty for an item that is no consumable.
    const std::vector<World::ByEffectTypes> ByEffectTypes = ReadCategories();
    /// The sound of using it.
    const std::string Clip = Node().GetString("audioClip");

private:
    std::vector<World::ByEffectTypes> ReadCategories() const;
};

} // namespace Saltwake::World
