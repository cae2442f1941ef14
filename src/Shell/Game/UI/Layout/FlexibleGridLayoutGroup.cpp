/*
 * Lays out equal cells in rows or columns, in two passes. Measure reports the size that the grid
 * asks for; Arrange sets the widths in the horizontal pass, and the heights and all positions in
 * the vertical one. For that, ShapeFor decides once how the members fall into lines, and
 * ExtraSpacing, CellOf and CenteringOffset work from its result. The line arithmetic speaks of
 * "along" and "across" a line, so that both start axes share it.
 */
#include "Shell/Game/UI/Layout/FlexibleGridLayoutGroup.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Engine/Scene/Fields.h"

#include <cmath>

namespace Saltwake::Game {
namespace {

using enum LayoutAxis;

// The count when the step is not positive and so sets no bound. It leaves LinesFor ample room to
// add a member count without overflowing an int.
constexpr int Unlimited = 1'000'000;

// Rounds up: 7 members at 3 per line give (7 + 2) / 3 = 3 lines. perLine must not be 0.
int LinesFor(int memberCount, int perLine) {
    return (memberCount + perLine - 1) / perLine;
}

int& CountAlong(Vector2Int& counts, LayoutAxis axis) {
    return axis == Horizontal ? counts.x : counts.y;
}

} // namespace

LayoutAxis FlexibleGridLayoutGroup::AlongLine() const {
    return _startAxis == GridAxis::Horizontal ? Horizontal : Vertical;
}

LayoutAxis FlexibleGridLayoutGroup::AcrossLines() const {
    return _startAxis == GridAxis::Horizontal ? Vertical : Horizontal;
}

bool FlexibleGridLayoutGroup::IsFixed(LayoutAxis axis) const {
    return _constraint ==
           (axis == Horizontal ? GridConstraint::FixedColumnCount : GridConstraint::FixedRowCount);
}

int FlexibleGridLayoutGroup::CellsAvailable(LayoutAxis axis, int memberCount) const {
    if (IsFixed(axis)) return _constraintCount;
    if (_constraint != GridConstraint::Flexible) return LinesFor(memberCount, _constraintCount);

    const float step = Along(_cellSize + _spacing, axis);
    if (step <= 0) return Unlimited;
    // The last cell needs no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330.001 / 110, hence 3. The small addition keeps a rounding error
    // from losing a cell that just fits. A room too small for one cell still gets 1.
    return Math::Clamp(Numbers::FloorToInt((Room(axis) + Along(_spacing, axis) + 0.001f) / step), 1,
                       Unlimited);
}

float FlexibleGridLayoutGroup::Span(LayoutAxis axis, int cellCount) const {
    return Along(_cellSize + _spacing, axis) * static_cast<float>(cellCount) - Along(_spacing, axis);
}

LayoutSize FlexibleGridLayoutGroup::Measure(LayoutAxis axis) {
    const int memberCount = CountOf(Members());
    const auto sizeFor = [&](int min, int preferred) {
        return LayoutSize{Padding().Total(axis) + Span(axis, min),
                          Padding().Total(axis) + Span(axis, preferred), -1};
    };
    const bool isFlexible = _constraint == GridConstraint::Flexible;
    // Asks for one column at least and a roughly square grid at best: 10 members prefer 4 columns.
    if (isFlexible && axis == Horizontal) return sizeFor(1, Numbers::CeilToInt(std::sqrt(memberCount)));
    // The flexible row count depends on the columns that fit the current width, so the width has
    // to be settled before the height is measured.
    const int count = isFlexible ? LinesFor(memberCount, CellsAvailable(Horizontal, memberCount))
                                 : CellsAvailable(axis, memberCount);
    return sizeFor(count, count);
}

FlexibleGridLayoutGroup::Shape FlexibleGridLayoutGroup::ShapeFor(int memberCount) const {
    Shape shape{.MemberCount = memberCount,
                .PerLine = CellsAvailable(AlongLine(), memberCount),
                .Cells{},
                .TailCount = 0};
    const int filledLines = LinesFor(memberCount, shape.PerLine);
    const bool hasFixedLines = IsFixed(AcrossLines());
    CountAlong(shape.Cells, AlongLine()) = std::min(shape.PerLine, memberCount);
    CountAlong(shape.Cells, AcrossLines()) =
        std::min(CellsAvailable(AcrossLines(), memberCount), hasFixedLines ? memberCount : filledLines);

    const int missingLines = _constraintCount - filledLines;
    // Having more members than lines makes PerLine at least 2, which keeps the divisor below from
    // being 0. With 5 members in 4 fixed rows, PerLine is 2 and only 3 rows would fill, so 1 is
    // missing and the tail is 1 + 1 / 1 + 1 = 3. CellOf then puts two members in row 0 and one
    // each in rows 1, 2 and 3.
    if (hasFixedLines && _constraintCount < memberCount && missingLines > 0) {
        shape.TailCount =
            missingLines + missingLines / (shape.PerLine - 1) + (memberCount % shape.PerLine == 1 ? 1 : 0);
    }
    return shape;
}

Vector2 FlexibleGridLayoutGroup::ExtraSpacing(const Shape& shape) const {
    const auto expands = [&](LayoutAxis axis) {
        return axis == Horizontal ? _childForceExpandWidth : _childForceExpandHeight;
    };
    const LayoutAxis along = AlongLine();
    const float gapCount = Along(Vector2(shape.Cells), along) - 1;
    const bool hasSeveralLines = Along(Vector2(shape.Cells), AcrossLines()) > 1;
    // A single cell along the line has no gap to widen, and would divide by zero below.
    if (!expands(along) || gapCount == 0 || !(hasSeveralLines || _childForceExpandAlways)) return {};

    const float cell = Along(_cellSize, along);
    // With a room of 500, cells of 100, a spacing of 10 and 3 columns, this is 400 / 2 - 100 - 10
    // = 90. The step becomes 200, and the third cell ends 500 from the start of the first. Both
    // axes receive the amount until the next line clears the one across.
    Vector2 extra((Room(along) - cell) / gapCount - cell - Along(_spacing, along));
    if (!expands(AcrossLines())) Along(extra, AcrossLines()) = 0;
    return extra;
}

Vector2Int FlexibleGridLayoutGroup::CellOf(int index, const Shape& shape) const {
    const int remaining = shape.MemberCount - index;
    const bool isInTail = remaining <= shape.TailCount;
    Vector2Int cell;
    CountAlong(cell, AlongLine()) = isInTail ? 0 : index % shape.PerLine;
    CountAlong(cell, AcrossLines()) = isInTail ? _constraintCount - remaining : index / shape.PerLine;

    using enum GridCorner;
    // Mirrors within the cells in use, not within the room: of 3 columns, column 0 becomes 2.
    if (_startCorner == UpperRight || _startCorner == LowerRight) cell.x = shape.Cells.x - 1 - cell.x;
    if (_startCorner == LowerLeft || _startCorner == LowerRight) cell.y = shape.Cells.y - 1 - cell.y;
    return cell;
}

float FlexibleGridLayoutGroup::CenteringOffset(int row, const Shape& shape, float step) const {
    if (!_centerLastRow || AlongLine() != Horizontal || row == 0 || row != shape.Cells.y - 1) return 0;
    // With 7 members in 3 columns and a step of 110, one member is left over and moves by 110 * 2
    // * 0.5 = 110, to the middle. A remainder of 0 means a full row, which stays put.
    const int inLastRow = shape.MemberCount % shape.Cells.x;
    return inLastRow == 0 ? 0 : step * static_cast<float>(shape.Cells.x - inLastRow) * 0.5f;
}

void FlexibleGridLayoutGroup::Arrange(LayoutAxis axis) {
    const std::vector<UIRect*> members = Members();
    if (members.empty()) return;
    if (axis == Horizontal) {
        // Only the widths: where a cell goes may depend on the grid's height, which is not settled yet.
        for (UIRect* member : members) Place(*member, Horizontal, member->OffsetMin().x, _cellSize.x);
        return;
    }

    const Shape shape = ShapeFor(CountOf(members));
    const Vector2 start{StartOffset(Horizontal, Span(Horizontal, shape.Cells.x)),
                        StartOffset(Vertical, Span(Vertical, shape.Cells.y))};
    const Vector2 step = _cellSize + ExtraSpacing(shape) + _spacing;
    for (int i = 0; i < shape.MemberCount; ++i) {
        const Vector2Int cell = CellOf(i, shape);
        const Vector2 corner = start + step * Vector2(cell);
        Place(*members[i], Horizontal, corner.x + CenteringOffset(cell.y, shape, step.x), _cellSize.x);
        Place(*members[i], Vertical, corner.y, _cellSize.y);
    }
}

void FlexibleGridLayoutGroup::Describe(Fields& fields) {
    fields.Optional("m_CellSize", _cellSize);
    fields.Optional("m_Spacing", _spacing);
    fields.Optional("m_StartCorner", _startCorner);
    fields.Optional("m_StartAxis", _startAxis);
    fields.Optional("m_Constraint", _constraint);
    // Read as it stands; OnLoaded then raises it to at least 1, because CellsAvailable divides by
    // it.
    fields.Optional("m_ConstraintCount", _constraintCount);
    fields.Optional("m_ChildForceExpandWidth", _childForceExpandWidth);
    fields.Optional("m_ChildForceExpandHeight", _childForceExpandHeight);
    fields.Optional("m_ChildForceExpandAlways", _childForceExpandAlways);
    fields.Optional("m_CenterLastRow", _centerLastRow);
    LayoutGroup::Describe(fields);
}

} // namespace Saltwake::Game
