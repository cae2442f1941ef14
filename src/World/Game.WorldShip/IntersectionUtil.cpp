/*
 * Plane geometry for circles, lines and boxes. The circle functions treat the two given points as
 * an endless line, so a result may lie beyond them, and return `NoPoint` twice on a miss. The box
 * function builds on `GetVectorsIntersection`, which wraps the model's own crossing test.
 */
#include "World/Game.WorldShip/IntersectionUtil.h"

#include "Model/Game.Models/Geometry/BLIntersectionUtil.h"
#include "World/Game.WorldShip/Library.h"

#include <cmath>

namespace Saltwake::WorldShip {

namespace IntersectionUtil {

std::pair<Vector2, Vector2> GetIntersectPoints(float x0, float y0, float r0, float px1, float py1, float px2,
                                               float py2) {
    // A vertical line has no slope, so it is solved directly from the circle. For radius 5 around
    // the origin and x = 3, d is 25 - 9 = 16, which gives (3, 4) and (3, -4).
    if (std::abs(px2 - px1) < 0.0001f) {
        const float d = r0 * r0 - (px1 - x0) * (px1 - x0);
        if (d < 0) return {NoPoint, NoPoint};
        return {{px1, y0 + std::sqrt(d)}, {px1, y0 - std::sqrt(d)}};
    }
    return GetIntersectPointsInner(x0, y0, r0, px1, py1, px2, py2);
}

std::pair<Vector2, Vector2> GetIntersectPointsInner(float x0, float y0, float r0, float px1, float py1,
                                                    float px2, float py2) {
    // Puts y = m * x + k into the circle's equation and solves the quadratic. It divides by px2 -
    // px1, so the two must differ. For radius 5 around the origin and the line from (0, 5) to (5,
    // 0), m = -1, k = 5 and d = 100, which gives (0, 5) and (5, 0).
    const float m = (py2 - py1) / (px2 - px1);
    const float k = py1 - m * px1;
    const float a = m * m + 1;
    const float b = 2 * m * (k - y0) - 2 * x0;
    const float c = x0 * x0 - r0 * r0 + (k - y0) * (k - y0);
    const float d = b * b - 4 * a * c;
    if (d < 0) return {NoPoint, NoPoint};
    // As a is at least 1, the point with the smaller x comes first. A tangent gives the same point
    // twice.
    const float x1 = (-b - std::sqrt(d)) / (2 * a);
    const float x2 = (-b + std::sqrt(d)) / (2 * a);
    return {{x1, k + m * x1}, {x2, k + m * x2}};
}

bool IsInsideCircle(float cx, float cy, float cr, float px, float py) {
    // A point exactly on the circle counts as outside.
    return glm::length(Vector2(px - cx, py - cy)) < cr;
}

bool GetVectorsIntersection(Vector2 s1, Vector2 e1, Vector2 s2, Vector2 e2, Vector2& point) {
    const std::optional<Vector2> crossing = BLIntersectionUtil::GetVectorsIntersection(s1, e1, s2, e2);
    // A miss also yields (0, 0), which can be a real crossing, so callers must go by the returned
    // flag.
    point = crossing.value_or(Vector2(0, 0));
    return crossing.has_value();
}

std::vector<Vector2> GetVectorIntersectionWithBounds(Vector2 start, Vector2 end, Vector2 min, Vector2 max) {
    const Vector2 center = (min + max) * 0.5f;
    // 0.55 instead of 0.5 leaves a margin, so rounding does not lose crossings on an edge. A box
    // from 0 to 10 accepts -0.5 to 10.5.
    const Vector2 half = (max - min) * 0.55f;
    const std::pair<Vector2, Vector2> edges[] = {{{min.x, min.y}, {max.x, min.y}},
                                                 {{max.x, min.y}, {max.x, max.y}},
                                                 {{max.x, max.y}, {min.x, max.y}},
                                                 {{min.x, max.y}, {min.x, min.y}}};
    std::vector<Vector2> points;
    // Points come in the order of the edges, not by distance from `start`, and a line through a
    // corner may yield that corner twice.
    for (const auto& [from, to] : edges) {
        Vector2 point;
        if (!GetVectorsIntersection(start, end, from, to, point)) continue;
        if (std::abs(point.x - center.x) <= half.x && std::abs(point.y - center.y) <= half.y)
            points.push_back(point);
    }
    return points;
}

} // namespace IntersectionUtil

} // namespace Saltwake::WorldShip
