/*
 * Hides roaming islands that the ship has left behind and now and then shows another ahead of it.
 * `ProcessLocations` runs on each change of cell, once the ship's position is up to date. It
 * retires first, so an island hidden now no longer takes up room as a visible one and may be
 * chosen again at once.
 */
#include "Model/Game.Models/Traveling/Traveling.h"

#include "Base/Lists.h"
#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/MapPoints/LocationMapPoint.h"
#include "Model/Game.Models/MapPoints/MapPointCollection.h"

#include <cmath>
#include <numbers>

namespace Saltwake::Models {
namespace {

float DistanceTo(const MapPoint& point, Vector2 place) {
    return glm::distance(Vector2(point.X(), point.Y()), place);
}

/// Keeps the islands off the rim of the chart.
bool IsWellInsideChart(Vector2 place) {
    constexpr float Min = 1;
    // With 50 cells each way the upper bound is 48.
    constexpr float Max = ChartSize - 2;
    return Bounds{{Min, Min}, {Max, Max}}.Contains(place);
}

} // namespace

void Traveling::ProcessLocations() {
    RetireLocations();
    // The stream "map" gives one draw here, a second for the bearing, and a third if there is an
    // island to choose. Another draw in between would shift all later ones.
    if (MapRandom().NextDouble() > _description->Probability) return;

    const Vector2 place = DrawSpawnPlace();
    // The order matters: `IsAmidOneTile` looks up the cell's byte, which throws outside the chart.
    if (IsWellInsideChart(place) && HasFreeSpace(place.x, place.y) &&
        IsAmidOneTile(ChartGrids::CellOf(place)))
        ShowLocationAt(place);
}

void Traveling::RetireLocations() {
    for (MapPoint& point : MapPoints().GetSortedCollection()) {
        auto* island = As<LocationMapPoint>(&point);
        if (!island) continue;

        // Static islands are not hidden by distance; those already hidden are cleaned instead.
        if (island->Description().IsStatic()) {
            if (!island->IsVisible()) island->CleanStaticLocation();
        } else if (island->IsVisible() && DistanceTo(*island, _position) >= _description->DestroyDistance) {
            island->HideOnMap();
        }
    }
}

/// The centre of a cell ahead of the ship, up to 45 degrees off its course.
Vector2 Traveling::DrawSpawnPlace() {
    using std::numbers::pi;

    const Vector2 course = Math::Normalized(_direction);
    // Rounding can push the component just past 1, where `acos` gives NaN, hence the clamp.
    double heading = std::acos(Math::Clamp<double>(course.x, -1, 1));
    // `acos` covers only the half circle from 0 to pi, so a course with negative y is mirrored:
    // (0, -1) gives pi / 2, which becomes 3 pi / 2.
    if (course.y < 0) heading = 2 * pi - heading;

    // A draw of 0 turns 45 degrees to one side, 0.5 keeps the course, and a draw near 1 turns
    // almost 45 to the other.
    const double bearing = heading + MapRandom().NextDouble() * pi * 0.5 - pi / 4;
    const Vector2 place =
        _position + _description->SpawnDistance * Vector2(std::cos(bearing), std::sin(bearing));
    // A place at (12.7, 8.1) becomes (12.5, 8.5).
    return Vector2(ChartGrids::CellOf(place)) + 0.5f;
}

bool Traveling::HasFreeSpace(float x, float y) const {
    for (const MapPoint& point : MapPoints().GetSortedCollection()) {
        // Map objects take up room even while hidden. A point at exactly the check distance does
        // not block.
        if ((point.IsVisible() || point.IsMapObject()) &&
            DistanceTo(point, {x, y}) < _description->CheckBetweenDistance)
            return false;
    }
    return true;
}

bool Traveling::IsAmidOneTile(Vector2Int cell) const {
    const uint8_t tile = _description->GetValue(cell.x, cell.y);
    for (int y = cell.y - 1; y <= cell.y + 1; ++y) {
        for (int x = cell.x - 1; x <= cell.x + 1; ++x) {
            // Neighbours outside the chart are skipped, since looking them up would throw.
            if (ChartGrids::Contains(x, y) && _description->GetValue(x, y) != tile) return false;
        }
    }
    return true;
}

void Traveling::ShowLocationAt(Vector2 place) {
    const Vector2Int cell = ChartGrids::CellOf(place);
    const int difficulty = _description->GetDifficulty(cell.x, cell.y);
    const int tile = _description->GetValue(cell.x, cell.y);

    std::vector<LocationMapPoint*> candidates;
    // The sorted order fixes which island an index means, so a repeated voyage picks the same one.
    for (MapPoint& point : MapPoints().GetSortedCollection()) {
        auto* island = As<LocationMapPoint>(&point);
        const MapPointDescription& description = point.Description();
        if (island && description.Region == tile && description.RegionDifficulty == difficulty &&
            !island->IsVisible() && description.Requirement->Check())
            candidates.push_back(island);
    }
    // Without a candidate no number is drawn.
    if (!candidates.empty())
        At(candidates, MapRandom().Range(0, CountOf(candidates)))->ShowOnMap(place.x, place.y);
}

} // namespace Saltwake::Models
