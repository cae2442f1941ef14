/*
 * Checks that a hero can use every room: starting at the anchor, cell (0, 0), he must get to each
 * door and each ground mark and back again. CheckRoom first makes sure that the map is whole and
 * the anchor can be stood on, then tests doors, marks and spawns against one RoomWalk.
 */
#include "Checker/DataCheck.h"
#include "Checker/RoomWalk.h"
#include "Checker/Rules.h"

namespace Saltwake::Checker {
namespace {

/// A door is drawn shut, as rock in the room's outer wall, with open space behind it.
bool IsInOuterWall(const RoomWalk& walk, const DoorSide& side, Cell door) {
    // The door runs along the wall, across the outward direction: with Outward (1, 0), x stays and
    // y grows by one for each cell. One step outward must leave the room, and one step inward must
    // be free of rock.
    const auto [outX, outY] = side.Outward;
    for (int i = 0; i < DoorSize; ++i) {
        const int x = door.first + i * std::abs(outY);
        const int y = door.second + i * std::abs(outX);
        if (!walk.IsRock(x, y) || walk.IsInside(x + outX, y + outY) || walk.IsRock(x - outX, y - outY))
            return false;
    }
    return true;
}

void CheckRoom(const DataCheck& data, const DataCheck::PlacedEntry& room) {
    const RoomWalk walk(room);
    // The two early returns keep one broken map or anchor from being reported again for every door
    // and mark.
    if (!data.Require(walk.IsWhole(), room.Where, "\"map\" must hold \"w\" by \"h\" values")) return;
    const Cell start(0, 0);
    const std::set<Cell> reached = walk.Reach(start);
    if (!data.Require(reached.contains(start), room.Where, "a hero cannot stand at the anchor")) return;

    // The way back is walked anew from the cell, since getting there does not prove that a hero
    // can return.
    const auto requireWayThereAndBack = [&](Cell cell, std::string_view name) {
        data.Require(reached.contains(cell) && walk.Reach(cell).contains(start), room.Where,
                     fmt::format("a hero cannot get to {} and back", name));
    };

    for (const DoorSide& side : DoorSides) {
        for (const RawNode& node : room.GetNode("doors").GetRawNodeArray(side.Name)) {
            const Cell door(node.GetInt("x"), node.GetInt("y"));
            const std::string name = fmt::format("the door \"{}\"", side.Name);
            // The threshold is looked for only once the door itself is sound, so a misplaced door
            // gives one report.
            if (data.Require(node.GetInt("s") == DoorSize && IsInOuterWall(walk, side, door), room.Where,
                             name + " must be four cells of the outer wall"))
                requireWayThereAndBack(ThresholdOf(side, door), name);
        }
    }

    for (const RawNode& mark : room.GetNode("marks").GetSortedCollection()) {
        const Cell cell(mark.GetNode(0).ToInt(), mark.GetNode(1).ToInt());
        // A mark without a spawn is treated like a ground spawn and must be within reach; a
        // "flying" one only needs an open cell.
        if (room.GetNode("spawns").GetString(mark.Key()) != "flying")
            requireWayThereAndBack(cell, mark.Key());
        else
            data.Require(!walk.IsRock(cell.first, cell.second), room.Where,
                         mark.Key() + " is inside the rock");
    }

    // Spawns and marks share their keys: a spawn "a" stands at the mark "a". A mark may do without
    // a spawn, but not the other way round.
    for (const auto& [member, kinds] :
         {std::pair{"spawns", "spawn-points"}, {"dSpawns", "destructible-spawn-points"}}) {
        for (const RawNode& spawn : room.GetNode(member).GetSortedCollection()) {
            data.RequirePath(room.Where, fmt::format("{}.{}", kinds, spawn.ToString()), kinds);
            data.Require(room.GetNode("marks").HasKey(spawn.Key()), room.Where, spawn.Key() + " has no mark");
        }
    }
}

} // namespace

void CheckRooms(ContentCheck& check) {
    const DataCheck data(check);
    for (const auto& room : data.PlacedEntries("rooms")) CheckRoom(data, room);
}

} // namespace Saltwake::Checker
