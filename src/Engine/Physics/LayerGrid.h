#pragma once

#include "Base/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace Saltwake::Engine {

class Collider;

/// The colliders of a layer that has stopped changing, filed by their exact bounds in a grid of square
/// cells, for rays and overlaps. A probe a unit or two long looks at the few colliders of the one or two
/// cells that it crosses, where a tree of padded boxes walks a dozen nodes to find nothing. It is never
/// changed: the world builds it anew once the layer has been still for a frame. Only the physics sources
/// include it.
class LayerGrid {
public:
    struct Entry {
        Bounds Area;
        Collider* Filed = nullptr;
    };

    /// Beyond this a grid is not built, nor walked by a ray from further out: its slack would no longer
    /// cover the rounding of the walk.
    static constexpr float Extent = 1e4f;
    /// How far about its bounds a collider is filed. It covers the rounding of the ray's walk and of the
    /// shapes' crossings, so that each collider that a ray can hit is offered to it.
    static constexpr float Slack = 0.02f;

    explicit LayerGrid(std::span<const Entry> entries);

    static bool Covers(Vector2 point) { return std::abs(point.x) <= Extent && std::abs(point.y) <= Extent; }

    /// Offers `visit` each collider whose bounds come within the slack of the ray from its origin up to its
    /// reach, once, roughly nearest first. `visit` answers with the reach that is left, which only ever
    /// shrinks. The direction has length 1.
    template <class Visit>
    void Walk(Vector2 origin, Vector2 direction, float reach, Visit visit) const;
    /// Offers `visit` each collider whose bounds come within the slack of the area, once. The area lies
    /// within the extent.
    template <class Visit>
    void Gather(const Bounds& area, Visit visit) const;

private:
    struct Ray {
        Ray(Vector2 origin, Vector2 direction);
        /// The distances at which the ray enters and leaves the box, if it meets it before `reach`.
        bool Meets(const Bounds& box, float reach, float& enter, float& leave) const;

        Vector2 Origin;
        Vector2 Direction;
        /// 1 over each part of the direction that is not 0.
        Vector2 Inverse;
    };

    int Column(float x) const { return CellOf(x - _area.min.x, _columns); }
    int Row(float y) const { return CellOf(y - _area.min.y, _rows); }
    int CellOf(float offset, int cells) const {
        return static_cast<int>(std::clamp(std::floor(offset / _cell), 0.0f, static_cast<float>(cells - 1)));
    }
    /// Starts a walk: each collider is offered once in it.
    uint32_t NextWalk() const;

    std::vector<Entry> _entries;
    /// The entries of cell (column, row) are `_filed[_starts[row * _columns + column]...]` up to the next
    /// start.
    std::vector<uint32_t> _starts;
    std::vector<uint32_t> _filed;
    /// Those that would take too many cells, which every walk looks at.
    std::vector<uint32_t> _wide;
    /// The walk in which an entry was last offered.
    mutable std::vector<uint32_t> _offered;
    mutable uint32_t _walks = 0;
    Bounds _area;
    float _cell = 1;
    int _columns = 0;
    int _rows = 0;
};

inline LayerGrid::Ray::Ray(Vector2 origin, Vector2 direction)
    : Origin(origin), Direction(direction),
      Inverse(direction.x == 0 ? 0 : 1 / direction.x, direction.y == 0 ? 0 : 1 / direction.y) {}

inline bool LayerGrid::Ray::Meets(const Bounds& box, float reach, float& enter, float& leave) const {
    enter = 0;
    leave = reach;
    for (int axis = 0; axis < 2; ++axis) {
        const float from = Origin[axis];
        if (Direction[axis] == 0) {
            if (from < box.min[axis] || from > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - from) * Inverse[axis];
        float far = (box.max[axis] - from) * Inverse[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

template <class Visit>
void LayerGrid::Walk(Vector2 origin, Vector2 direction, float reach, Visit visit) const {
    if (_entries.empty()) return;
    const uint32_t walk = NextWalk();
    const Ray ray(origin, direction);
    float enter = 0;
    float leave = 0;
    const auto offer = [&](uint32_t index) {
        if (_offered[index] == walk) return;
        _offered[index] = walk;
        const Entry& entry = _entries[index];
        if (ray.Meets(entry.Area, reach + Slack, enter, leave)) reach = std::min(reach, visit(*entry.Filed));
    };
    for (const uint32_t index : _wide) offer(index);
    if (!ray.Meets(_area, reach + Slack, enter, leave)) return;

    // From cell to cell along the ray, as long as the next one begins within its reach.
    const Vector2 start = origin + direction * enter;
    int column = Column(start.x);
    int row = Row(start.y);
    const int stepX = direction.x > 0 ? 1 : direction.x < 0 ? -1 : 0;
    const int stepY = direction.y > 0 ? 1 : direction.y < 0 ? -1 : 0;
    const auto edge = [&](int cell, int step, int axis) {
        if (step == 0) return Math::Infinity;
        const float line = _area.min[axis] + static_cast<float>(step > 0 ? cell + 1 : cell) * _cell;
        return (line - origin[axis]) * ray.Inverse[axis];
    };
    for (int cells = _columns + _rows + 1; cells > 0; --cells) {
        const size_t cell =
            static_cast<size_t>(row) * static_cast<size_t>(_columns) + static_cast<size_t>(column);
        for (uint32_t at = _starts[cell]; at < _starts[cell + 1]; ++at) offer(_filed[at]);

        const float nextX = edge(column, stepX, 0);
        const float nextY = edge(row, stepY, 1);
        if (!(std::min(nextX, nextY) <= reach + Slack)) return;
        if (nextX < nextY) column += stepX;
        else row += stepY;
        if (column < 0 || column >= _columns || row < 0 || row >= _rows) return;
    }
}

template <class Visit>
void LayerGrid::Gather(const Bounds& area, Visit visit) const {
    if (_entries.empty() || !_area.Overlaps(area)) return;
    const uint32_t walk = NextWalk();
    const auto offer = [&](uint32_t index) {
        if (_offered[index] == walk) return;
        _offered[index] = walk;
        if (_entries[index].Area.Overlaps(area)) visit(*_entries[index].Filed);
    };
    const int left = Column(area.min.x);
    const int right = Column(area.max.x);
    const int bottom = Row(area.min.y);
    const int top = Row(area.max.y);
    // An area of more cells than there are colliders is quicker to compare with each of them.
    if (static_cast<size_t>(right - left + 1) * static_cast<size_t>(top - bottom + 1) > _entries.size()) {
        for (uint32_t index = 0; index < _entries.size(); ++index) offer(index);
        return;
    }
    for (const uint32_t index : _wide) offer(index);
    for (int row = bottom; row <= top; ++row) {
        const size_t first = static_cast<size_t>(row) * static_cast<size_t>(_columns);
        for (uint32_t at = _starts[first + static_cast<size_t>(left)];
             at < _starts[first + static_cast<size_t>(right) + 1]; ++at)
            offer(_filed[at]);
    }
}

} // namespace Saltwake::Engine
