#pragma once

#include "Engine/UI/LayoutGroup.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
SALTWAKE_ENUM_NAMES(GridCorner, UpperLeft, UpperRight, LowerLeft, LowerRight)

enum class GridAxis { Horizontal, Vertical };
SALTWAKE_ENUM_NAMES(GridAxis, Horizontal, Vertical)

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
SALTWAKE_ENUM_NAMES(GridConstraint, Flexible, FixedColumnCount, FixedRowCount)

/// A grid of equal cells that can do three things more than the engine's: spread its cells to its edges,
/// centre a last row that is not full, and fill a fixed number of lines although fewer would hold its
/// members.
class FlexibleGridLayoutGroup final : public LayoutGroup {
public:
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner corner) { Change(_startCorner, corner); }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis axis) { Change(_startAxis, axis); }
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { Change(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { Change(_spacing, spacing); }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint constraint) { Change(_constraint, constraint); }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) { Change(_constraintCount, std::max(count, 1)); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool expands) { Change(_childForceExpandWidth, expands); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool expands) { Change(_childForceExpandHeight, expands); }
    /// Spreads the cells even when there is only one line of them.
    bool ChildForceExpandAlways() const { return _childForceExpandAlways; }
    void SetChildForceExpandAlways(bool expands) { Change(_childForceExpandAlways, expands); }
    bool CenterLastRow() const { return _centerLastRow; }
    void SetCenterLastRow(bool centers) { Change(_centerLastRow, centers); }

    LayoutSize Measure(LayoutAxis axis) override;
    void Arrange(LayoutAxis axis) override;
    void Describe(Fields& fields) override;
    void OnLoaded() override { SetConstraintCount(_constraintCount); }

private:
    /// How the members fall into lines: rows when the start axis is horizontal, and else columns.
    struct Shape {
        int MemberCount;
        int PerLine;
        /// The columns and rows in use.
        Vector2Int Cells;
        /// How many of the last members get a line each, so that a fixed number of lines is reached.
        int TailCount;
    };

    LayoutAxis AlongLine() const;
    LayoutAxis AcrossLines() const;
    bool IsFixed(LayoutAxis axis) const;
    int CellsAvailable(LayoutAxis axis, int memberCount) const;
    float Span(LayoutAxis axis, int cellCount) const;

    Shape ShapeFor(int memberCount) const;
    Vector2 ExtraSpacing(const Shape& shape) const;
    /// The column and the row, from the upper left.
    Vector2Int CellOf(int index, const Shape& shape) const;
    float CenteringOffset(int row, const Shape& shape, float step) const;

    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    Vector2 _cellSize{100};
    Vector2 _spacing;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _childForceExpandAlways = false;
    bool _centerLastRow = false;
};

} // namespace Saltwake::Game
