#pragma once

#include "Base/OrderedMap.h"
#include "World/Game.World/ViewDescriptions/RarityViewDescription.h"

namespace Saltwake::World {

/// The one table of rarities, by which every item, reward and offer is coloured. A restart keeps it.
class RarityColors final {
public:
    explicit RarityColors(const RawNode& node);

    /// Makes the instance from the collection "rarity", unless there is one.
    static void Create(const RawNode& node);
    /// Null before `Create`.
    static const RarityColors* Instance();
    /// A rarity of the instance. Throws KeyNotFoundError for an unknown one.
    static const RarityViewDescription& Item(int rarity);
    /// The rarity's grade colour as "RRGGBBAA".
    static std::string GetHexColor(int rarity);

private:
    OrderedMap<int, Ref<RarityViewDescription>> _rarity;
};

} // namespace Saltwake::World
