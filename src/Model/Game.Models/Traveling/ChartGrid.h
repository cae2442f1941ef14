#pragma once

#include "Base/Math.h"
#include "Model/Game.Models/Library.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Saltwake::Models {

/// The chart is a square of this many cells each way.
constexpr int ChartSize = 50;

/// One byte for each cell of the chart; cell (x, y) is at `x + y * ChartSize`.
using ChartGrid = std::array<uint8_t, ChartSize * ChartSize>;

namespace ChartGrids {

/// Truncates toward zero.
Vector2Int CellOf(Vector2 position);
bool Contains(int x, int y);
/// Throws for a cell outside the chart.
size_t IndexOf(int x, int y);

/// Expands (count, value) pairs. Cells after the last run are 0, and runs after the last cell are cut off.
ChartGrid Unpack(const std::vector<int>& runs);
std::vector<int> Pack(const ChartGrid& grid);

} // namespace ChartGrids

} // namespace Saltwake::Models
