/*
 * Turns positions into cells, cells into array indexes, and whole grids into run-length pairs and
 * back. The fixed maps are unpacked here, and the fog of war goes both ways.
 */
#include "Model/Game.Models/Traveling/ChartGrid.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"

namespace Saltwake::Models {

Vector2Int ChartGrids::CellOf(Vector2 position) {
    return {Numbers::Truncate(position.x), Numbers::Truncate(position.y)};
}

bool ChartGrids::Contains(int x, int y) {
    return x >= 0 && x < ChartSize && y >= 0 && y < ChartSize;
}

size_t ChartGrids::IndexOf(int x, int y) {
    if (!Contains(x, y)) throw OutOfRangeError(fmt::format("The cell ({}, {}) is outside the chart", x, y));
    return static_cast<size_t>(x + y * ChartSize);
}

ChartGrid ChartGrids::Unpack(const std::vector<int>& runs) {
    ChartGrid grid{};
    size_t cell = 0;
    // A count below 1 writes nothing, and its value is skipped.
    for (size_t run = 0; run + 1 < runs.size(); run += 2) {
        for (int count = runs[run]; count > 0 && cell < grid.size(); --count)
            grid[cell++] = static_cast<uint8_t>(runs[run + 1]);
    }
    return grid;
}

std::vector<int> ChartGrids::Pack(const ChartGrid& grid) {
    std::vector<int> runs;
    for (const uint8_t value : grid) {
        // A new run starts at count 0 and the next line counts the cell in, so 0, 0, 5 packs to 2,
        // 0, 1, 5.
        if (runs.empty() || runs.back() != value) runs.insert(runs.end(), {0, value});
        ++runs[runs.size() - 2];
    }
    return runs;
}

} // namespace Saltwake::Models
