#pragma once

#include "Base/Math.h"

#include <utility>
#include <vector>

namespace Saltwake::WorldShip {

/// Circles and lines on the chart, in cells.
namespace IntersectionUtil {

/// Where no line meets the circle.
inline constexpr Vector2 NoPoint{-1000, -1000};

/// Where the infinite line through the two points meets the circle; twice `NoPoint` when it does not.
std::pair<Vector2, Vector2> GetIntersectPoints(float x0, float y0, float r0, float px1, float py1, float px2,
                                               float py2);
std::pair<Vector2, Vector2> GetIntersectPointsInner(float x0, float y0, float r0, float px1, float py1,
                                                    float px2, float py2);
bool IsInsideCircle(float cx, float cy, float cr, float px, float py);
/// Only the first segment is bounded.
bool GetVectorsIntersection(Vector2 s1, Vector2 e1, Vector2 s2, Vector2 e2, Vector2& point);
std::vector<Vector2> GetVectorIntersectionWithBounds(Vector2 start, Vector2 end, Vector2 boundsMin,
                                                     Vector2 boundsMax);

} // namespace IntersectionUtil

} // namespace Saltwake::WorldShip
