/*
 * Reads a room's spawn points and doors from its raw node while the description is constructed, so
 * both are ready without an Initialize step.
 */
#include "Model/Game.Models/Levels/RoomDescription.h"

namespace Saltwake::Models {
namespace {

OrderedMap<std::string, std::string> ReadSpawnPoints(const RawNode& node) {
    OrderedMap<std::string, std::string> kinds;
    // In the written order, which is the order of the draws that fill them.
    for (const auto& [id, kind] : node.ToDictionary()) kinds.Set(id, RawNode(kind).ToString());
    return kinds;
}

} // namespace

RoomDescription::RoomDescription(const RawNode& node, IContext& context)
    : DescriptionBase(node, context), SpawnPoints(ReadSpawnPoints(node.GetNode("spawns"))),
      DestructibleSpawnPoints(ReadSpawnPoints(node.GetNode("dSpawns"))) {
    const RawNode doors = node.GetNode("doors");
    // The sides are read in this fixed order, whatever order the data has.
    for (const std::string_view side : {LeftKey, RightKey, UpKey, DownKey}) {
        if (!doors.HasKey(side)) continue;
        // A side that is present but lists no doors still gets an empty entry, while an absent
        // side gets none.
        std::vector<RoomDoor>& list = Doors[side];
        for (const RawNode& door : doors.GetRawNodeArray(side))
            list.push_back({door.GetInt("x"), door.GetInt("y"), door.GetInt("s")});
    }
}

} // namespace Saltwake::Models
