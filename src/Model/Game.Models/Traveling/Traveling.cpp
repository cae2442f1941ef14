/*
 * Holds the ship's state on the chart: restoring and saving it, warping, and replaying a recorded
 * voyage under checks. `MoveTo` sets position and cell together, and the fog, the map point search
 * and the distance check all work from that cell. Entering a cell draws from the stream "map", for
 * the weather first and for the roaming locations after it.
 */
#include "Model/Game.Models/Traveling/Traveling.h"

#include "Base/Errors.h"
#include "Base/Strings.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"
#include "Model/Game.Models/MapPoints/WarpMapPoint.h"

#include <cmath>

namespace Saltwake::Models {
namespace {

Vector2 ReadPoint(const RawNode& node, std::string_view xKey, std::string_view yKey, Vector2 fallback = {}) {
    return {node.GetFloat(xKey, fallback.x), node.GetFloat(yKey, fallback.y)};
}

bool IsActivatedGate(const MapPoint* point) {
    const auto* gate = As<WarpMapPoint>(point);
    return gate && gate->IsActivated();
}

} // namespace

// A save without course points gets the ship's own position as both start and end. `_position` is
// declared before the members that are derived from it, and must stay so.
Traveling::Traveling(const RawNode& initNode, TravelingCategories& categories,
                     TravelingDescription& description, IContext& context)
    : ModelBase(std::string(BlEntityId::Traveling), initNode, context), _categories(categories),
      _description(&description), _position(ReadPoint(initNode, "x", "y")),
      _cell(ChartGrids::CellOf(_position)), _startPoint(ReadPoint(initNode, "spx", "spy", _position)),
      _endPoint(ReadPoint(initNode, "epx", "epy", _position)), _direction(ReadPoint(initNode, "dx", "dy")) {
    // A voyage under way always sets out on a course of unit length. Without one the ship would never arrive,
    // and catching up for the time away would never end.
    if (!_isFinished && !(std::abs(glm::length(_direction) - 1) < 0.001f))
        throw FormatError("The voyage under way has no course");
    // The cells around the ship are marked without an event, so they count as seen even if the
    // saved fog lacks them.
    _fogOfWar.Reveal(_cell.x, _cell.y);
}

// The keys match those that the constructor and the field initializers read. Speed and blocking
// tile are not saved: after loading they are 0 and null.
Json Traveling::Serialize() {
    return SerializeUtil::SetArgs({{"lts", _lastTs},
                                   {"wm", _weatherMap},
                                   {"fog", SerializeUtil::List(_fogOfWar.Pack())},
                                   {"x", _position.x},
                                   {"y", _position.y},
                                   {"dx", _direction.x},
                                   {"dy", _direction.y},
                                   {"epx", _endPoint.x},
                                   {"epy", _endPoint.y},
                                   {"spx", _startPoint.x},
                                   {"spy", _startPoint.y},
                                   {"f", _isFinished}});
}

MapPointCollection& Traveling::MapPoints() const {
    return GetContext().GetChild<MapPointCollection>(BlEntityId::MapPoints);
}

IRandom& Traveling::MapRandom() const {
    return GetContext().GetChild<RandomCollection>(BlEntityId::Random)["map"];
}

// `GetTile` throws for a cell outside the chart, so callers check the bounds first.
MapTileDescription* Traveling::FindRefusingTile(Vector2Int cell) const {
    MapTileDescription& tile = _description->GetTile(cell.x, cell.y);
    return tile.Requirement->Check() ? nullptr : &tile;
}

void Traveling::MoveTo(Vector2 position) {
    _position = position;
    _cell = ChartGrids::CellOf(position);
}

void Traveling::SetPosition(float x, float y) {
    MoveTo({x, y});
    // With the end under the ship no course is left: if a voyage is under way, the next tick that
    // moves the ship overshoots the end and finishes it.
    _endPoint = _position;
}

void Traveling::RevealAroundShip() {
    std::vector<Vector2Int> revealed = _fogOfWar.Reveal(_cell.x, _cell.y);
    // The list holds cells seen before as well, so the event does not mean that the fog has
    // changed.
    if (!revealed.empty()) Call(_categories.FowChanged, {.RevealedPositions = std::move(revealed)});
}

// When several points share the cell, the first in the collection's sorted order wins.
MapPoint* Traveling::FindMapPoint() const {
    for (MapPoint& point : MapPoints().GetSortedCollection()) {
        if (point.IsVisible() && point.Description().Requirement->Check() && point.IsInCell(_cell.x, _cell.y))
            return &point;
    }
    return nullptr;
}

void Traveling::Warp(MapPoint& warpPoint) {
    // Both gates are checked before anything changes, so a refused warp leaves the ship where it
    // was.
    if (!IsActivatedGate(FindMapPoint())) throw Error("Traveling::Warp/from == null || !current.IsActivated");
    if (!IsActivatedGate(&warpPoint)) throw Error("Traveling::Warp/to == null || !to.IsActivated");

    // The ship moves first because the reveal reads `_cell`. Unlike sailing into a cell, a warp
    // draws nothing from "map" and leaves `_lastTs` alone.
    MoveTo({warpPoint.X(), warpPoint.Y()});
    RevealAroundShip();
    Call(_categories.CellChanged, {.Warp = true, .WarpMapPoint = &warpPoint});
}

void Traveling::TryChangeWeather() {
    if (MapRandom().NextDouble() < _description->ChangeWeatherProbability)
        _weatherMap = MapRandom().Range(0, _description->WeatherMapNum);
}

void Traveling::CheckReportedCell(Vector2Int cell, std::string_view operation) const {
    if (!ChartGrids::Contains(cell.x, cell.y)) throw Error("Out of map");
    // A step to a neighbour, diagonal ones included, or no step at all is accepted: from (10, 10),
    // (11, 9) passes and (12, 10) throws. The 64-bit difference cannot overflow, even if the saved
    // cell is far off the chart.
    if (std::abs(int64_t{_cell.x} - cell.x) <= 1 && std::abs(int64_t{_cell.y} - cell.y) <= 1) return;
    throw Error(fmt::format("CellX:{},cellX:{},CellY:{},cellY:{} Traveling::{}/Try to teleportation cheat?",
                            _cell.x, cell.x, _cell.y, cell.y, operation));
}

void Traveling::CellChanged(float posX, float posY) {
    const Vector2Int cell = ChartGrids::CellOf({posX, posY});
    // The bounds check has to come before the tile lookup, and both before the move, so that a
    // refused report changes nothing.
    CheckReportedCell(cell, "CellChanged");
    if (FindRefusingTile(cell)) throw Error("Traveling::CellChanged/Tile requirement failed");

    MoveTo({posX, posY});
    _fogOfWar.Reveal(cell.x, cell.y);
    // Weather comes before locations, as in `EnterCell`; swapping them would hand each the other's
    // draws.
    TryChangeWeather();
    ProcessLocations();
}

// Ends the replay without a reveal or a draw.
void Traveling::MovingFinished(float posX, float posY) {
    CheckReportedCell(ChartGrids::CellOf({posX, posY}), "MovingFinished");
    MoveTo({posX, posY});
    _isFinished = true;
}

} // namespace Saltwake::Models
