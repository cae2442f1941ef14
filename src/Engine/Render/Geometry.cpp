/*
 * Turns points, rectangles and polygons into bounds, corners and wound outlines, holding no state
 * between calls.
 */
#include "Engine/Render/Geometry.h"

#include <algorithm>

namespace Saltwake::Engine {

Bounds BoundsOf(std::span<const Vector2> points, float margin) {
    // No points give default bounds, without the margin.
    if (points.empty()) return {};
    // Starting from a real point keeps the origin out of the result.
    Bounds bounds{points.front(), points.front()};
    for (const Vector2& point : points) bounds = bounds.Including(point);
    return {bounds.min - margin, bounds.max + margin};
}

std::array<Vector2, 4> CornersOf(const Bounds& area) {
    return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

std::vector<Vector2> CounterClockwise(const Transform& transform, std::span<const Vector2> polygon) {
    std::vector<Vector2> placed;
    CounterClockwise(transform, polygon, placed);
    return placed;
}

void CounterClockwise(const Transform& transform, std::span<const Vector2> polygon,
                      std::vector<Vector2>& placed) {
    // `polygon` must not view `placed`, which is emptied before it is read.
    placed.clear();
    placed.reserve(polygon.size());
    float doubleArea = 0;
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        placed.push_back(transform.Apply(polygon[index]));
        doubleArea += Cross(polygon[index], polygon[(index + 1) % polygon.size()]);
    }
    // The area is summed before placing, so mirroring flips its sign: (0,0), (0,1), (1,1), (1,0)
    // sums to -2 and is reversed unless mirrored.
    if ((doubleArea < 0) != transform.IsMirrored()) std::ranges::reverse(placed);
}

} // namespace Saltwake::Engine
