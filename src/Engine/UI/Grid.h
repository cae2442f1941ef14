#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Saltwake::Engine {

/// Sets its members in cells of one size: row by row, as many across as fit or as "Columns" says,
/// or column by column when "Rows" is given.
class Grid final : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    Vector2 Spacing() const { return _spacing; }

    LayoutSize Measure(LayoutAxis axis) override;
    void Arrange(LayoutAxis axis) override;
    void Describe(Fields& fields) override;

private:
    /// Columns and rows.
    Vector2Int CountCells(int memberCount) const;
    float Span(LayoutAxis axis, int cellCount) const;

    Vector2 _cellSize{80};
    Vector2 _spacing{8};
    int _columns = 0;
    int _rows = 0;
};

} // namespace Saltwake::Engine
