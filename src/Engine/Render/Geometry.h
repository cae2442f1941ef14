#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Transform.h"

#include <array>
#include <span>
#include <vector>

namespace Saltwake::Engine {

/// The smallest upright rectangle around `area` as `transform` places it.
inline Bounds BoundsOf(const Transform& transform, const Bounds& area) {
    const Vector2 extents = area.Extents();
    const Vector2 center = transform.Apply(area.Center());
    const Vector2 reach = glm::abs(transform.AxisX * extents.x) + glm::abs(transform.AxisY * extents.y);
    return {center - reach, center + reach};
}

/// The smallest upright rectangle around the points, grown by `margin` on each side.
Bounds BoundsOf(std::span<const Vector2> points, float margin = 0);

/// True when the two rectangles have some area in common. Shapes that only touch along an edge cover no pixel
/// in common, so either may be drawn first.
inline bool SharesArea(const Bounds& one, const Bounds& other) {
    return one.min.x < other.max.x && one.max.x > other.min.x && one.min.y < other.max.y &&
           one.max.y > other.min.y;
}

/// Counter-clockwise from the lower left.
std::array<Vector2, 4> CornersOf(const Bounds& area);

/// A polygon as `transform` places it, counter-clockwise whichever way it was written or mirrored.
std::vector<Vector2> CounterClockwise(const Transform& transform, std::span<const Vector2> polygon);
/// The same, written into `placed`, whose room is kept from one call to the next.
void CounterClockwise(const Transform& transform, std::span<const Vector2> polygon,
                      std::vector<Vector2>& placed);

/// Positive when `second` points to the left of `first`.
inline float Cross(Vector2 first, Vector2 second) {
    return first.x * second.y - first.y * second.x;
}

/// A quarter turn counter-clockwise.
inline Vector2 LeftOf(Vector2 direction) {
    return {-direction.y, direction.x};
}

} // namespace Saltwake::Engine
