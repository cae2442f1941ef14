#include "Base/Lists.h"
#include "Checker/DataCheck.h"
#include "Checker/Rules.h"

namespace Saltwake::Checker {
namespace {

/// A cell counted from the room's anchor, with y growing downward.
using Cell = std::pair<int, int>;

/// Where a hero with no skill of movement can get in a room. Jumps are taken as straight up, across and down,
/// and shorter than the real ones, so what it finds can be done with ease.
class RoomWalk {
public:
    explicit RoomWalk(const RawNode& room)
        : _map(room.GetIntArray("map")), _width(room.GetInt("w")), _height(room.GetInt("h")),
          _left(room.GetInt("xo")), _top(room.GetInt("yo")) {}

    bool IsWhole() const { return _width > 0 && CountOf(_map) == _width * _height; }
    bool IsInside(int x, int y) const {
        return x >= _left && x < _left + _width && y >= _top && y < _top + _height;
    }
    bool IsRock(int x, int y) const { return ValueAt(x, y) == Rock; }

    /// The cells in which the hero's feet can come to stand.
    std::set<Cell> Reach(Cell start) const {
        std::set<Cell> reached;
        std::vector<Cell> open;
        if (Fits(start.first, start.second)) open.push_back(Land(start.first, start.second));
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            if (reached.insert(cell).second) AppendMoves(cell, open);
        }
        return reached;
    }

    static constexpr int JumpHeight = 3;

private:
    enum Value { Air, Rock, Platform };

    int ValueAt(int x, int y) const {
        return IsInside(x, y) ? At(_map, x - _left + (y - _top) * _width) : Rock;
    }
    bool Fits(int x, int y) const { return !IsRock(x, y) && !IsRock(x, y - 1); }

    Cell Land(int x, int y) const {
        while (ValueAt(x, y + 1) == Air) ++y;
        return {x, y};
    }

    void AppendMoves(Cell from, std::vector<Cell>& moves) const {
        constexpr int ReachByRise[JumpHeight + 1] = {1, 5, 5, 3};
        const auto [x, y] = from;
        if (ValueAt(x, y + 1) == Platform) moves.push_back(Land(x, y + 1));
        for (int rise = 0; rise <= JumpHeight && Fits(x, y - rise); ++rise) {
            for (const int side : {-1, 1}) {
                for (int step = 0; step <= ReachByRise[rise] && Fits(x + side * step, y - rise); ++step)
                    moves.push_back(Land(x + side * step, y - rise));
            }
        }
    }

    std::vector<int> _map;
    int _width, _height, _left, _top;
};

struct Side {
    std::string_view Name;
    Cell Outward;
    /// From a door's first cell to where the hero stands to use it.
    Cell Threshold;
};

constexpr int DoorSize = 4;
constexpr Side Sides[] = {{"left", {-1, 0}, {1, DoorSize - 1}},
                          {"right", {1, 0}, {-1, DoorSize - 1}},
                          {"up", {0, -1}, {1, RoomWalk::JumpHeight - 1}},
                          {"down", {0, 1}, {1, -1}}};

/// A door is drawn shut, as rock in the room's outer wall, with open space behind it.
bool IsInOuterWall(const RoomWalk& walk, const Side& side, Cell door) {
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
    if (!data.Require(walk.IsWhole(), room.Where, "\"map\" must hold \"w\" by \"h\" values")) return;
    const Cell start(0, 0);
    const std::set<Cell> reached = walk.Reach(start);
    if (!data.Require(reached.contains(start), room.Where, "a hero cannot stand at the anchor")) return;

    const auto requireWayThereAndBack = [&](Cell cell, std::string_view name) {
        data.Require(reached.contains(cell) && walk.Reach(cell).contains(start), room.Where,
                     fmt::format("a hero cannot get to {} and back", name));
    };

    for (const Side& side : Sides) {
        for (const RawNode& node : room.GetNode("doors").GetRawNodeArray(side.Name)) {
            const Cell door(node.GetInt("x"), node.GetInt("y"));
            const std::string name = fmt::format("the door \"{}\"", side.Name);
            if (data.Require(node.GetInt("s") == DoorSize && IsInOuterWall(walk, side, door), room.Where,
                             name + " must be four cells of the outer wall"))
                requireWayThereAndBack(
                    {door.first + side.Threshold.first, door.second + side.Threshold.second}, name);
        }
    }

    for (const RawNode& mark : room.GetNode("marks").GetSortedCollection()) {
        const Cell cell(mark.GetNode(0).ToInt(), mark.GetNode(1).ToInt());
        if (room.GetNode("spawns").GetString(mark.Key()) != "flying")
            requireWayThereAndBack(cell, mark.Key());
        else
            data.Require(!walk.IsRock(cell.first, cell.second), room.Where,
                         mark.Key() + " is inside the rock");
    }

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
