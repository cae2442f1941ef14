#pragma once

#include "Shell/Game/ViewDescriptions/ViewDescription.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::WorldShip {

enum class MapTileType { Normal = 0, Ice = 1, Fog = 2, Reef = 3, Storm = 4 };
SALTWAKE_ENUM_NAMES(MapTileType, Normal, Ice, Fog, Reef, Storm)

/// An entry of "^map-tiles": how a kind of sea looks.
struct MapTileViewDescription final : ViewDescription {
    using ViewDescription::ViewDescription;

    /// What stands on the sea where a tile of this kind stops a voyage; empty for nothing.
    const std::string BlockingPrefab = Node().GetString("blockingPrefab");
    const MapTileType Type = ReadEnum<MapTileType>("type");
};

} // namespace Saltwake::WorldShip
