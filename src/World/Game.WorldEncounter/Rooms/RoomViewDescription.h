#pragma once

#include "Base/OrderedMap.h"
#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::WorldEncounter {

/// An entry of "^rooms": the room's template, and the names of its door objects by side.
struct RoomViewDescription final : ViewDescription {
    explicit RoomViewDescription(const RawNode& node);

    const std::string Prefab = Node().GetString("prefab");
    /// By side, in the order of the room description's doors of that side.
    OrderedMap<std::string, std::vector<std::string>> Doors;
};

} // namespace Saltwake::WorldEncounter
