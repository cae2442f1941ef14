#pragma once

#include "Model/Game.Models/Geometry/Rect.h"

#include <optional>
#include <vector>

namespace Saltwake::Models {

namespace BLIntersectionUtil {

/// Where the first segment meets the line through the second.
std::optional<Vector2> GetVectorsIntersection(Vector2 startPoint1, Vector2 endPoint1, Vector2 startPoint2,
                                              Vector2 endPoint2);
/// Where the segment crosses the rectangle's top, right, bottom and left edges, in that order.
std::vector<Vector2> GetVectorIntersectionWithBounds(Vector2 startPoint, Vector2 endPoint, const Rect& rect);

} // namespace BLIntersectionUtil

} // namespace Saltwake::Models
