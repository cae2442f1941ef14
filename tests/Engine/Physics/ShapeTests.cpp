#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace Saltwake::Engine {
namespace {

std::string CrossingText(const std::optional<Shape::Crossing>& crossing) {
    if (!crossing) return "none";
    return fmt::format("({:a}, {:a}) facing ({:a}, {:a}) at {:a}", crossing->Point.x, crossing->Point.y,
                       crossing->Normal.x, crossing->Normal.y, crossing->Distance);
}

struct Polygon {
    const char* What;
    std::vector<Vector2> Outline;
    Transform Placement;
};

// A convex polygon answers rays and points as one piece: as its triangles did, to the bit, wherever a ray
// meets it away from a corner.
TEST(Shapes, AConvexPolygonAnswersAsItsTrianglesDo) {
    const Polygon polygons[] = {
        {"a rock", {{0, 0}, {4, 0}, {4, 2}, {0, 2}}, {{1, 0}, {0, 1}, {37.5f, -12, 0}}},
        {"wound the other way", {{0, 0}, {0, 3}, {5, 3}, {5, 0}}, {{0.8f, 0.6f}, {-0.6f, 0.8f}, {-3, 2, 0}}},
        {"turned, scaled and mirrored",
         {{0, 0}, {5, 0}, {5, 3}, {0, 3}},
         {{-0.8f * 1.5f, 0.6f * 1.5f}, {-0.6f, 0.8f}, {-210.25f, 64.5f, 0}}},
        {"a hexagon",
         {{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}},
         {{0.6f, 0.8f}, {-0.8f, 0.6f}, {3, 4, 0}}},
        {"a slope", {{0, 0}, {6, 0}, {6, 1.5f}}, {{1, 0}, {0, 1}, {-8, -1, 0}}},
    };
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (const Polygon& polygon : polygons) {
        const std::vector<Vector2> triangles = Shape::Triangulate(polygon.Outline);
        Shape pieces;
        pieces.SetTriangles(polygon.Placement, {0.25f, -0.5f}, triangles);
        Shape whole;
        whole.SetPolygon(polygon.Placement, {0.25f, -0.5f}, polygon.Outline, triangles);
        ASSERT_EQ(whole.GetBounds(), pieces.GetBounds()) << polygon.What;

        const Bounds area = pieces.GetBounds();
        int hits = 0;
        for (int ray = 0; ray < 3000; ++ray) {
            const Vector2 origin(between(area.min.x - 2, area.max.x + 2),
                                 between(area.min.y - 2, area.max.y + 2));
            const float angle = between(0, 2 * Math::Pi);
            const Vector2 direction(std::cos(angle), std::sin(angle));
            const float length = between(0, 8);
            ASSERT_EQ(whole.Contains(origin), pieces.Contains(origin)) << polygon.What << ", ray " << ray;
            const auto crossing = whole.Cast(origin, direction, length);
            ASSERT_EQ(CrossingText(crossing), CrossingText(pieces.Cast(origin, direction, length)))
                << polygon.What << ", ray " << ray;
            hits += crossing && crossing->Distance > 0;
        }
        EXPECT_GT(hits, 300) << polygon.What;
    }
}

} // namespace
} // namespace Saltwake::Engine
