#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Library.h"

#include <array>
#include <vector>

namespace Saltwake::Models {

/// The names of the sides of a room, as the game data spells them.
struct RoomSides {
    static constexpr std::string_view LeftKey = "left";
    static constexpr std::string_view RightKey = "right";
    static constexpr std::string_view UpKey = "up";
    static constexpr std::string_view DownKey = "down";
};

/// A door's top or leftmost cell, counted from the room's anchor, and its length in cells.
struct RoomDoor {
    int X = 0;
    int Y = 0;
    int Size = 0;
};

/// The shape of a room of an encounter, in grid cells. Unlike in the world, y grows downward.
struct RoomDescription final : DescriptionBase, RoomSides {
    /// The value in `Map` of a cell that no other room may have too.
    static constexpr int OccupiedCell = 1;

    RoomDescription(const RawNode& node, IContext& context);

    int GetCell(int column, int row) const { return At(Map, column + row * Width); }

    /// Row by row from the top.
    const std::vector<int> Map = Node().GetIntArray("map");
    const int Width = Node().GetInt("w");
    const int Height = Node().GetInt("h");
    /// From the room's anchor cell to the top-left cell of the map.
    const int XOffset = Node().GetInt("xo");
    const int YOffset = Node().GetInt("yo");
    /// The kind of each spawn point, by its id.
    OrderedMap<std::string, std::string> SpawnPoints;
    OrderedMap<std::string, std::string> DestructibleSpawnPoints;
    /// By side.
    OrderedMap<std::string, std::vector<RoomDoor>> Doors;
};

struct RoomDataSource final : DataSourceOf<RoomDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
