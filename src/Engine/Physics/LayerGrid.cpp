/*
 * Files the padded bounds of a fixed set of colliders into square cells, kept as one flat array of
 * entry indices with a start offset for each cell. The constructor picks the cell size, counts the
 * entries of each cell, then places them. Afterwards only the walk stamps change: Walk and Gather
 * take a number from NextWalk and mark what they offer with it.
 */
#include "Engine/Physics/LayerGrid.h"

#include "Base/Numbers.h"

namespace Saltwake::Engine {
namespace {

/// About the length of a character's probes, so that most of them look into one cell or two.
constexpr float SmallestCell = 2;
constexpr size_t MostCells = 1 << 16;
/// A collider that would take more cells than this is looked at by every walk instead.
constexpr size_t MostCellsOfOne = 256;

} // namespace

LayerGrid::LayerGrid(std::span<const Entry> entries) : _offered(entries.size(), 0) {
    _entries.reserve(entries.size());
    for (const Entry& entry : entries) {
        _entries.push_back({{entry.Area.min - Slack, entry.Area.max + Slack}, entry.Filed});
        _area = _entries.size() == 1 ? _entries.back().Area
                                     : Bounds{glm::min(_area.min, _entries.back().Area.min),
                                              glm::max(_area.max, _entries.back().Area.max)};
    }
    if (_entries.empty()) return;

    _cell = SmallestCell;
    const auto count = [&](float length) { return std::max(1, Numbers::CeilToInt(length / _cell)); };
    // Doubling the side cuts the cells to about a quarter: 1000 by 600 units take 500 * 300 =
    // 150000 at side 2, which is too many, and 250 * 150 = 37500 at side 4.
    while (static_cast<size_t>(count(_area.Width())) * static_cast<size_t>(count(_area.Height())) > MostCells)
        _cell *= 2;
    _columns = count(_area.Width());
    _rows = count(_area.Height());

    // Counted first, then filed, so that each cell's entries lie together.
    const auto cellsOf = [&](const Bounds& area, auto file) {
        const int left = Column(area.min.x);
        const int right = Column(area.max.x);
        const int bottom = Row(area.min.y);
        const int top = Row(area.max.y);
        for (int row = bottom; row <= top; ++row) {
            for (int column = left; column <= right; ++column)
                file(static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column));
        }
    };
    const auto isWide = [&](const Bounds& area) {
        const auto span = [](int first, int last) { return static_cast<size_t>(last - first + 1); };
        return span(Column(area.min.x), Column(area.max.x)) * span(Row(area.min.y), Row(area.max.y)) >
               MostCellsOfOne;
    };
    _starts.assign(static_cast<size_t>(_columns) * static_cast<size_t>(_rows) + 1, 0);
    for (uint32_t index = 0; index < _entries.size(); ++index) {
        if (isWide(_entries[index].Area)) _wide.push_back(index);
        else cellsOf(_entries[index].Area, [&](size_t cell) { ++_starts[cell + 1]; });
    }
    // Counts were stored one place late, so 0, 2, 0, 3 sums to the starts 0, 2, 2, 5.
    for (size_t cell = 1; cell < _starts.size(); ++cell) _starts[cell] += _starts[cell - 1];
    _filed.resize(_starts.back());
    std::vector<uint32_t> next(_starts.begin(), _starts.end() - 1);
    for (uint32_t index = 0; index < _entries.size(); ++index) {
        // Must skip the same entries as the counting pass, or a cell would overrun its slots.
        if (!isWide(_entries[index].Area))
            cellsOf(_entries[index].Area, [&](size_t cell) { _filed[next[cell]++] = index; });
    }
}

uint32_t LayerGrid::NextWalk() const {
    // 0 marks an entry never offered. Once the counter wraps, old stamps could match a new walk,
    // so all are cleared.
    if (++_walks == 0) {
        std::ranges::fill(_offered, 0);
        _walks = 1;
    }
    return _walks;
}

} // namespace Saltwake::Engine
