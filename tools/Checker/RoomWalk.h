#pragma once

#include "Base/Lists.h"
#include "Runtime/JsonRawNode/RawNode.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Saltwake::Checker {

using JsonRawNode::RawNode;

/// A cell counted from the room's anchor, with y growing downward.
using Cell = std::pair<int, int>;

/// Where a hero with no skill of movement can get in a room. Jumps are taken as straight up, across and down,
/// and shorter than the real ones, so what it finds can be done with ease.
class RoomWalk {
public:
    static constexpr int JumpHeight = 3;

    /// One move from where the feet stand: up by `Rise` (0 to `JumpHeight`), then `Steps` cells to the side
    /// (-1 left, 1 right), then down to the next floor. `ThroughPlatform` drops through the platform below.
    struct Move {
        Cell To;
        int Rise = 0;
        int Side = 0;
        int Steps = 0;
        bool ThroughPlatform = false;
    };

    explicit RoomWalk(const RawNode& room)
        : _map(room.GetIntArray("map")), _width(room.GetInt("w")), _height(room.GetInt("h")),
          _left(room.GetInt("xo")), _top(room.GetInt("yo")) {}

    bool IsWhole() const { return _width > 0 && CountOf(_map) == _width * _height; }
    bool IsInside(int x, int y) const {
        return x >= _left && x < _left + _width && y >= _top && y < _top + _height;
    }
    bool IsRock(int x, int y) const { return ValueAt(x, y) == Rock; }
    /// Where the feet come to rest after falling from (x, y).
    Cell Land(int x, int y) const {
        while (ValueAt(x, y + 1) == Air) ++y;
        return {x, y};
    }

    /// The cells in which the hero's feet can come to stand.
    std::set<Cell> Reach(Cell start) const {
        std::set<Cell> reached;
        std::vector<Cell> open;
        if (Fits(start.first, start.second)) open.push_back(Land(start.first, start.second));
        while (!open.empty()) {
            const Cell cell = open.back();
            open.pop_back();
            if (!reached.insert(cell).second) continue;
            for (const Move& move : Moves(cell)) open.push_back(move.To);
        }
        return reached;
    }

    /// The fewest moves from one standing cell to another; none when there is no way.
    std::optional<std::vector<Move>> Way(Cell from, Cell to) const {
        std::map<Cell, std::pair<Cell, Move>> cameFrom;
        std::vector<Cell> wave{from};
        std::set<Cell> seen{from};
        while (!wave.empty() && !seen.contains(to)) {
            std::vector<Cell> next;
            for (const Cell& cell : wave) {
                for (const Move& move : Moves(cell)) {
                    if (!seen.insert(move.To).second) continue;
                    cameFrom.emplace(move.To, std::pair{cell, move});
                    next.push_back(move.To);
                }
            }
            wave = std::move(next);
        }
        if (!seen.contains(to)) return std::nullopt;
        std::vector<Move> way;
        for (Cell cell = to; cell != from;) {
            const auto& [previous, move] = cameFrom.at(cell);
            way.insert(way.begin(), move);
            cell = previous;
        }
        return way;
    }

    /// Every move from a standing cell, the short ones first.
    std::vector<Move> Moves(Cell from) const {
        constexpr int ReachByRise[JumpHeight + 1] = {1, 5, 5, 3};
        std::vector<Move> moves;
        const auto [x, y] = from;
        if (ValueAt(x, y + 1) == Platform) moves.push_back({.To = Land(x, y + 1), .ThroughPlatform = true});
        for (int rise = 0; rise <= JumpHeight && Fits(x, y - rise); ++rise) {
            for (const int side : {-1, 1}) {
                for (int step = 0; step <= ReachByRise[rise] && Fits(x + side * step, y - rise); ++step)
                    moves.push_back(
                        {.To = Land(x + side * step, y - rise), .Rise = rise, .Side = side, .Steps = step});
            }
        }
        return moves;
    }

private:
    enum Value { Air, Rock, Platform };

    int ValueAt(int x, int y) const {
        return IsInside(x, y) ? At(_map, x - _left + (y - _top) * _width) : Rock;
    }
    bool Fits(int x, int y) const { return !IsRock(x, y) && !IsRock(x, y - 1); }

    std::vector<int> _map;
    int _width, _height, _left, _top;
};

/// A side of a room, and how its doors are used.
struct DoorSide {
    std::string_view Name;
    Cell Outward;
    /// From a door's first cell to where the hero stands to use it.
    Cell Threshold;
};

constexpr int DoorSize = 4;
constexpr DoorSide DoorSides[] = {{"left", {-1, 0}, {1, DoorSize - 1}},
                                  {"right", {1, 0}, {-1, DoorSize - 1}},
                                  {"up", {0, -1}, {1, RoomWalk::JumpHeight - 1}},
                                  {"down", {0, 1}, {1, -1}}};

/// Where the hero stands to go through a door of that side whose first cell is `door`.
inline Cell ThresholdOf(const DoorSide& side, Cell door) {
    return {door.first + side.Threshold.first, door.second + side.Threshold.second};
}

} // namespace Saltwake::Checker
