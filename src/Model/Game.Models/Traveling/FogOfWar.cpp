/*
 * Keeps the grid of seen cells and marks new ones by laying a fixed mask over the ship's cell. The
 * grid is restored from run-length pairs.
 */
#include "Model/Game.Models/Traveling/FogOfWar.h"

#include "Base/Numbers.h"

namespace Saltwake::Models {
namespace {

constexpr int SightRadius = 3;

// Row 0 is dy = -3 and column 0 is dx = -3. The mask covers 29 cells, the ship's own included.
constexpr std::string_view SightMask[2 * SightRadius + 1] = {
    "...#...", //
    ".#####.", //
    ".#####.", //
    "#######", //
    ".#####.", //
    ".#####.", //
    "...#...",
};

} // namespace

FogOfWar::FogOfWar(const RawNode& initNode) {
    const std::vector<int> runs = initNode.ToIntArray();
    if (runs.size() % 2 != 0) throw FormatError("FogOfWar::ctor/row.Length % 2 != 0");
    _data = ChartGrids::Unpack(runs);
}

std::vector<Vector2Int> FogOfWar::Reveal(int x, int y) {
    std::vector<Vector2Int> cells;
    for (int dy = -SightRadius; dy <= SightRadius; ++dy) {
        for (int dx = -SightRadius; dx <= SightRadius; ++dx) {
            // The place comes from the save, and may be anywhere.
            const Vector2Int cell(Numbers::WrappingAdd(x, dx), Numbers::WrappingAdd(y, dy));
            if (At(SightMask[dy + SightRadius], dx + SightRadius) != '#') continue;
            // `SetValue` throws off the chart, so cells past the rim are dropped here: from (0,
            // 0), 11 of the 29 remain.
            if (!ChartGrids::Contains(cell.x, cell.y)) continue;
            SetValue(cell.x, cell.y, 1);
            cells.push_back(cell);
        }
    }
    return cells;
}

} // namespace Saltwake::Models
