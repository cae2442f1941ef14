/*
 * Checks the chart in three steps: its grids, the place where a new player starts, and each map
 * point. The tile and difficulty grids are unpacked when `ChartCheck` is built, and later steps
 * look cells up in them. A point can lead further, from a roaming island to its locations and
 * inner points, or from a dungeon to the encounters of its slots. The table of claims is all that
 * is carried from one point to the next.
 */
#include "Checker/DataCheck.h"
#include "Checker/Rules.h"
#include "Model/Game.Models/MapPoints/MapPoint.h"
#include "Model/Game.Models/Traveling/ChartGrid.h"

namespace Saltwake::Checker {
namespace {

using namespace Models;

// The list holds runs: 3, 7, 2, 0 stands for three cells of 7 and two of 0. Only the counts, at
// the even places, are summed, and they must fill the square chart exactly. A negative count adds
// nothing, so it cannot make up for one that is too large, and the 64-bit sum has room for huge
// counts.
ChartGrid ReadGrid(const DataCheck& data, const std::string& key) {
    const std::vector<int> runs = data.Root().GetIntArray(key);
    int64_t cells = 0;
    for (size_t i = 0; i < runs.size(); i += 2) cells += std::max(runs[i], 0);
    data.Require(runs.size() % 2 == 0 && cells == ChartSize * ChartSize, "_Data/" + key,
                 "needs pairs of count and value for every cell of the chart");
    return ChartGrids::Unpack(runs);
}

// An unknown type gives no value, which equals none of the types it is compared with. Such
// comparisons need no check of their own.
std::optional<MapPointType> TypeOf(const RawNode& point) {
    return TryParseEnum<MapPointType>(point.GetString("type"));
}

// A missing coordinate reads as -1 and not as 0, so that a point without a place is not taken for
// one at the chart's edge.
Vector2Int CellOf(const RawNode& node) {
    return ChartGrids::CellOf({node.GetFloat("x", -1), node.GetFloat("y", -1)});
}

bool IsOnChart(const RawNode& node) {
    return ChartGrids::Contains(CellOf(node).x, CellOf(node).y);
}

class ChartCheck {
public:
    // Keeps a reference, so `data` must outlive the object.
    explicit ChartCheck(const DataCheck& data) : _data(data) {}

    void Run() const {
        CheckGrids();
        CheckStartState();
        _data.Require(TypeOf(_data.Entry("map-points.ship")) == MapPointType::Ship, "_Data/map-points",
                      "needs \"ship\", of the type Ship");
        for (const auto& point : _data.PlacedEntries("map-points")) CheckPoint(point);
    }

private:
    void CheckGrids() const {
        // The set looks up each tile number once, however many cells hold it. Tile 3 must be the
        // entry "map-tiles.3".
        for (const int tile : std::set<int>(_tiles.begin(), _tiles.end()))
            _data.RequirePath("_Data/map0", fmt::format("map-tiles.{}", tile), "map-tiles");

        const RawNode traveling = _data.Root().GetNode("traveling");
        for (const std::string_view key : {"speed", "acceleration", "deceleration", "weatherMapNum"})
            _data.Require(traveling.GetFloat(key) > 0, "_Data/traveling",
                          fmt::format("\"{}\" must be above 0", key));
        // A "weatherMapNum" of 3 asks for "rain0", "rain1" and "rain2". The grids are dropped, as
        // reading them already makes the demand on their size.
        for (int map = 0; map < traveling.GetInt("weatherMapNum"); ++map)
            ReadGrid(_data, fmt::format("rain{}", map));
    }

    void CheckStartState() const {
        constexpr std::string_view Where = "_Data/mock/init-data";
        const RawNode state = DataCheck::StartState();
        _data.RequirePath(Where, state.GetNode("current-map-point").GetString("current"), "map-points");
        for (const RawNode& location : state.GetNode("locations").GetSortedCollection()) {
            if (location.HasKey("mp")) _data.RequirePath(Where, location.GetString("mp"), "map-points");
        }

        const RawNode ship = state.GetNode("traveling");
        // The return is needed: the cell of a ship off the chart would give an index that does not
        // belong to `_tiles`.
        if (!_data.Require(IsOnChart(ship), Where, "the ship is not on the chart")) return;
        const int tile = _tiles[ChartGrids::IndexOf(CellOf(ship).x, CellOf(ship).y)];
        // A tile with a "requirement" does not count as open water, so a new player may not start
        // on it.
        _data.Require(!_data.Entry(fmt::format("map-tiles.{}", tile)).HasKey("requirement"), Where,
                      "the ship does not start in open water");
    }

    void CheckPoint(const DataCheck::PlacedEntry& point) const {
        const std::optional<MapPointType> type = TypeOf(point);
        if (!_data.Require(type.has_value(), point.Where, "needs a known \"type\"")) return;

        // A place is demanded of the types that cannot do without one, and of any point that gives
        // "x" or "y", so half a place is caught as well. A Location with neither is let through
        // here and treated as a roaming island below.
        if (point.HasKey("x") || point.HasKey("y") || type == MapPointType::Town ||
            type == MapPointType::Warp || type == MapPointType::WorldDungeon)
            _data.Require(IsOnChart(point), point.Where, "needs \"x\" and \"y\" on the chart");

        if (type == MapPointType::Encounter)
            _data.RequirePath(point.Where, point.GetString("encounter"), "encounters");
        if (type == MapPointType::Location) CheckLocationPoint(point);
        if (type == MapPointType::WorldDungeon) CheckDungeon(point);
    }

    void CheckLocationPoint(const DataCheck::PlacedEntry& point) const {
        // The place decides which kind of location point this is. A fixed one names its location
        // in "path", while a roaming one draws it from "choice" and has to find waters that suit
        // it.
        if (IsOnChart(point)) {
            _data.RequirePath(point.Where, point.GetString("path"), "locations");
            return;
        }
        // A roaming island keeps its state in its location and its inner point, so it shares neither.
        for (const RawNode& location :
             _data.RequireChoice(point.Where, point.GetNode("choice"), "locations")) {
            // Everything the island might draw is claimed, not just one outcome, since any of it
            // can come up in play.
            Claim("locations." + location.Key(), point);
            const std::string where = "_Data/locations: " + location.Key();
            for (const RawNode& inner :
                 _data.RequireChoice(where, location.GetNode("choice"), "map-points")) {
                // An undefined point only says that the island leads nowhere, and holds nothing.
                if (TypeOf(inner) == MapPointType::Undefined) continue;
                Claim("map-points." + inner.Key(), point);
                _data.Require(
                    !inner.HasKey("x") && !inner.HasKey("y"), where,
                    fmt::format("\"{}\" has a place of its own, yet moves with the island", inner.Key()));
            }
        }
        _data.Require(HasWaters(point.GetInt("region"), point.GetInt("regionD")), point.Where,
                      "can never appear: no 3 by 3 cells have its \"region\" and \"regionD\"");
    }

    // The first island to claim a path stays its owner. If "atoll" holds "locations.cove" and
    // "reef" claims it too, the report is placed at "reef" and names "atoll". An island may claim
    // the same path twice, as when two of its locations lead to one inner point.
    void Claim(const std::string& path, const DataCheck::PlacedEntry& island) const {
        const auto [owner, isFirst] = _claims.try_emplace(path, island.Key());
        _data.Require(isFirst || owner->second == island.Key(), island.Where,
                      fmt::format("shares \"{}\" with the island \"{}\"", path, owner->second));
    }

    // (x, y) is the middle of the 3 by 3 cells. All nine must have the tile, but only the middle
    // one must have the difficulty. The bounds of both loops keep the neighbours on the chart.
    bool HasWaters(int tile, int difficulty) const {
        for (int y = 1; y < ChartSize - 2; ++y) {
            for (int x = 1; x < ChartSize - 2; ++x) {
                bool fits = _difficulties[ChartGrids::IndexOf(x, y)] == difficulty;
                // `i` counts the nine cells row by row: 5 gives column 2 and row 1, which is the
                // cell to the right of the middle.
                for (int i = 0; i < 9; ++i)
                    fits &= _tiles[ChartGrids::IndexOf(x - 1 + i % 3, y - 1 + i / 3)] == tile;
                if (fits) return true;
            }
        }
        return false;
    }

    void CheckDungeon(const DataCheck::PlacedEntry& hall) const {
        const RawNode dungeon = _data.RequirePath(
            hall.Where, "world-dungeons." + hall.GetString("worldDungeon"), "world-dungeons");
        for (const RawNode& slot : dungeon.GetNode("slots").GetSortedCollection()) {
            const std::string where = fmt::format("_Data/world-dungeons: {}/{}", dungeon.Key(), slot.Key());
            // Gathers each point that the slot can lead to. Without a "questRequirement" that is
            // the quest point alone, with one of type "false" the choice alone, and with any other
            // type both, since the requirement may turn out either way.
            std::vector<RawNode> points;
            // An absent quest requirement passes, and then the choice is never asked.
            if (slot.HasKey("questRequirement"))
                points = _data.RequireChoice(where, slot.GetNode("choice"), "map-points");
            if (slot.GetNode("questRequirement").GetString("type") != "false")
                points.push_back(_data.RequirePath(where, slot.GetString("questMapPoint"), "map-points"));

            for (const RawNode& point : points) {
                // A point that checks the map position, as it does unless told otherwise, must lie
                // in the dungeon's own cell, because that is where the hero is when entering from
                // the hall.
                const bool canBeEntered =
                    !point.GetBool("checkMapPosition", true) || CellOf(point) == CellOf(hall);
                _data.Require(
                    TypeOf(point) == MapPointType::Encounter && canBeEntered, where,
                    fmt::format("\"{}\" is no encounter that can be entered from the dungeon", point.Key()));
            }
        }
    }

    const DataCheck& _data;
    /// The roaming island that each location and inner point belongs to.
    mutable std::map<std::string, std::string> _claims;
    // Both grids are read through `_data`, which therefore has to be declared before them. Reading
    // also reports a grid of the wrong size, before `Run` starts.
    ChartGrid _tiles = ReadGrid(_data, "map0");
    ChartGrid _difficulties = ReadGrid(_data, "difficulty");
};

} // namespace

void CheckChart(ContentCheck& check) {
    // The temporary `DataCheck` lives until the end of this statement, and so through the whole of
    // `Run`. Splitting the line would leave `ChartCheck` with a dangling reference unless the data
    // gets a name.
    ChartCheck(DataCheck(check)).Run();
}

} // namespace Saltwake::Checker
