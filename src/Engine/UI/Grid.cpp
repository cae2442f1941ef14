/*
 * Lays out members in equal cells, one axis at a time. `Measure` and `Arrange` share `CountCells`
 * and `Span`, so both agree on the grid's size. With neither columns nor rows given, the column
 * count depends on the current width, which must be settled before heights are measured.
 */
#include "Engine/UI/Grid.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {

Vector2Int Grid::CountCells(int memberCount) const {
    const auto linesOf = [&](int perLine) { return (memberCount + perLine - 1) / perLine; };
    if (_rows > 0) return {linesOf(_rows), _rows};

    constexpr float Tolerance = 0.01f;
    // The last column has no gap after it, so one spacing is added: a room of 344 with cells of 80
    // and gaps of 8 gives 352 / 88 = 4 columns.
    const float fitting =
        (Room(LayoutAxis::Horizontal) + _spacing.x + Tolerance) / (_cellSize.x + _spacing.x);
    const int columns = _columns > 0 ? _columns : Math::Clamp(Numbers::FloorToInt(fitting), 1, 0xFFFF);
    return {columns, linesOf(columns)};
}

float Grid::Span(LayoutAxis axis, int cellCount) const {
    if (cellCount == 0) return 0;
    return Along(_cellSize + _spacing, axis) * static_cast<float>(cellCount) - Along(_spacing, axis);
}

LayoutSize Grid::Measure(LayoutAxis axis) {
    const int memberCount = CountOf(Members());
    const float padding = Padding().Total(axis);
    if (axis == LayoutAxis::Horizontal && _columns <= 0 && _rows <= 0) {
        // At least one column, at best all members in one row.
        return {padding + _cellSize.x, padding + Span(axis, memberCount)};
    }
    const float length = padding + Span(axis, CountCells(memberCount)[static_cast<int>(axis)]);
    return {length, length};
}

void Grid::Arrange(LayoutAxis axis) {
    const std::vector<UIRect*> members = Members();
    const Vector2Int counts = CountCells(CountOf(members));
    const float start = StartOffset(axis, Span(axis, counts[static_cast<int>(axis)]));
    for (int i = 0; i < CountOf(members); ++i) {
        // With 3 rows, member 4 goes to column 1, row 1.
        const Vector2 cell =
            _rows > 0 ? Vector2Int(i / counts.y, i % counts.y) : Vector2Int(i % counts.x, i / counts.x);
        Place(*members[i], axis, start + Along(cell * (_cellSize + _spacing), axis), Along(_cellSize, axis));
    }
}

void Grid::Describe(Fields& fields) {
    fields.Optional("Cell", _cellSize);
    fields.Optional("Spacing", _spacing);
    fields.Optional("Columns", _columns);
    fields.Optional("Rows", _rows);
    LayoutGroup::Describe(fields);
}

} // namespace Saltwake::Engine
