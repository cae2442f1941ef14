#pragma once

#include "Base/Math.h"
#include "Model/Game.Models/Traveling/ChartGrid.h"

namespace Saltwake::Models {

/// The cells of the chart that the ship has seen: 1 for those, 0 for the rest. Part of Traveling's state.
class FogOfWar {
public:
    /// Takes what `Pack` gave.
    explicit FogOfWar(const RawNode& initNode);

    uint8_t GetValue(int x, int y) const { return _data[ChartGrids::IndexOf(x, y)]; }
    void SetValue(int x, int y, uint8_t value) { _data[ChartGrids::IndexOf(x, y)] = value; }

    /// Reveals what can be seen from a cell, and lists those cells row by row, new or not.
    std::vector<Vector2Int> Reveal(int x, int y);
    std::vector<int> Pack() const { return ChartGrids::Pack(_data); }

private:
    ChartGrid _data;
};

} // namespace Saltwake::Models
