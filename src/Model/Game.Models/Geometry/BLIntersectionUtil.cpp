/*
 * Finds where a segment crosses a rectangle by testing it against the line through each edge and
 * then dropping the points that lie away from the rectangle.
 */
#include "Model/Game.Models/Geometry/BLIntersectionUtil.h"

namespace Saltwake::Models {

std::optional<Vector2> BLIntersectionUtil::GetVectorsIntersection(Vector2 startPoint1, Vector2 endPoint1,
                                                                  Vector2 startPoint2, Vector2 endPoint2) {
    const Vector2 segment = endPoint1 - startPoint1;
    const Vector2 line = endPoint2 - startPoint2;
    const Vector2 offset = startPoint1 - startPoint2;
    const float divisor = segment.x * line.y - segment.y * line.x;
    // Zero for parallel lines, overlapping ones included, and when either pair of points
    // coincides.
    if (divisor == 0) return std::nullopt;

    // The share of the way along the first segment. From (0,0) to (4,0) against the line through
    // (1,-1) and (1,1), it is 2 / 8 = 0.25, the point (1,0).
    const float t = (offset.y * line.x - offset.x * line.y) / divisor;
    return t >= 0 && t <= 1 ? std::optional(startPoint1 + segment * t) : std::nullopt;
}

std::vector<Vector2> BLIntersectionUtil::GetVectorIntersectionWithBounds(Vector2 startPoint, Vector2 endPoint,
                                                                         const Rect& rect) {
    // Enlarged, so that a point on an edge is inside whichever way it was rounded.
    const Rect tolerant(rect.Center(), rect.Size() * 1.1f);
    const float right = rect.X + rect.Width;
    const float top = rect.Y + rect.Height;
    const Vector2 corners[] = {{rect.X, top}, {right, top}, {right, rect.Y}, {rect.X, rect.Y}};

    std::vector<Vector2> crossings;
    for (size_t edge = 0; edge < std::size(corners); ++edge) {
        const auto crossing = GetVectorsIntersection(startPoint, endPoint, corners[edge],
                                                     corners[(edge + 1) % std::size(corners)]);
        // GetVectorsIntersection does not limit the second line to the edge's length, so this test
        // does.
        if (crossing && tolerant.Contains(*crossing)) crossings.push_back(*crossing);
    }
    return crossings;
}

} // namespace Saltwake::Models
