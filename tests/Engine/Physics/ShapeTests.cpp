/*
 * Checks that two shorter ways through Shape give the same bits as the longer ones: a convex
 * polygon set as a whole against the same polygon set as triangles, and BoxBounds against the
 * bounds of a box that is really set. Both tests start from a few named placements and use seeded
 * random numbers, so a failure comes back on the next run with the same library. Results are
 * compared mostly as text.
 */
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Transform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <random>

namespace Saltwake::Engine {
namespace {

// Hexadecimal floats show each bit of the value, so a difference in the last place makes the texts
// differ; a miss has its own word and cannot equal a hit.
std::string CrossingText(const std::optional<Shape::Crossing>& crossing) {
    if (!crossing) return "none";
    return fmt::format("({:a}, {:a}) facing ({:a}, {:a}) at {:a}", crossing->Point.x, crossing->Point.y,
                       crossing->Normal.x, crossing->Normal.y, crossing->Distance);
}

// In Placement the first two vectors are where the x and y axes go, and the third is the position.
struct Polygon {
    const char* What;
    std::vector<Vector2> Outline;
    Transform Placement;
};

// A convex polygon answers rays and points as one piece: as its triangles did, to the bit, wherever a ray
// meets it away from a corner.
TEST(Shapes, AConvexPolygonAnswersAsItsTrianglesDo) {
    // The outlines cover both windings, and the mirrored placement turns its winding round: its
    // axes (-1.2, 0.9) and (-0.6, 0.8) have the determinant -0.96 + 0.54 = -0.42.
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
        // The whole polygon is given the very triangles that the pieces are made of, so the two
        // shapes can differ only in how they answer.
        whole.SetPolygon(polygon.Placement, {0.25f, -0.5f}, polygon.Outline, triangles);
        ASSERT_EQ(whole.GetBounds(), pieces.GetBounds()) << polygon.What;

        const Bounds area = pieces.GetBounds();
        int hits = 0;
        for (int ray = 0; ray < 3000; ++ray) {
            // Origins reach 2 beyond the bounds on each side, so rays start both inside and
            // outside the polygon.
            const Vector2 origin(between(area.min.x - 2, area.max.x + 2),
                                 between(area.min.y - 2, area.max.y + 2));
            const float angle = between(0, 2 * Math::Pi);
            const Vector2 direction(std::cos(angle), std::sin(angle));
            const float length = between(0, 8);
            ASSERT_EQ(whole.Contains(origin), pieces.Contains(origin)) << polygon.What << ", ray " << ray;
            const auto crossing = whole.Cast(origin, direction, length);
            ASSERT_EQ(CrossingText(crossing), CrossingText(pieces.Cast(origin, direction, length)))
                << polygon.What << ", ray " << ray;
            // Only crossings ahead of the origin count. Without the check for more than 300 of
            // 3,000 below, the test could pass by comparing misses with misses.
            hits += crossing && crossing->Distance > 0;
        }
        EXPECT_GT(hits, 300) << polygon.What;
    }
}

// Text also lets the NaN case be compared: a NaN is not equal to itself as a float, but its text
// is.
std::string BoundsText(const Bounds& bounds) {
    return fmt::format("({:a}, {:a}) to ({:a}, {:a})", bounds.min.x, bounds.min.y, bounds.max.x,
                       bounds.max.y);
}

// What a box's bounds come to without the box is what the box gets, to the bit, however it is placed.
TEST(Shapes, ABoxsBoundsAloneAreThoseOfTheBox) {
    // Far off, rounding shows: near -91234.56 neighbouring floats are 1/128 apart, so adding the
    // offset and half the size in another order can end in other bits. The flat box has no height
    // at all.
    const struct {
        const char* What;
        Transform Placement;
        Vector2 Center;
        Vector2 Size;
    } boxes[] = {
        {"in place", {{1, 0}, {0, 1}, {0, 0, 0}}, {0, 0}, {1, 1}},
        {"far off, with an offset", {{1, 0}, {0, 1}, {-91234.56f, 4021.3f, 0}}, {0.3f, 1.1f}, {0.7f, 1.9f}},
        {"mirrored", {{-1, 0}, {0, 1}, {12.1f, -3.3f, 0}}, {0.25f, 0.5f}, {0.6f, 1.4f}},
        {"turned and scaled",
         {{0.8f * 1.5f, 0.6f * 1.5f}, {-0.6f, 0.8f}, {7.7f, 2.2f, 0}},
         {1, -2},
         {3, 0.5f}},
        {"flat", {{1, 0}, {0, 1}, {5, 5, 0}}, {0, 0}, {2, 0}},
        {"a NaN", {{1, 0}, {0, 1}, {std::nanf(""), 1, 0}}, {0, 0}, {1, 1}},
    };
    for (const auto& box : boxes) {
        Shape shape;
        shape.SetBox(box.Placement, box.Center, box.Size);
        EXPECT_EQ(BoundsText(Shape::BoxBounds(box.Placement, box.Center, box.Size)),
                  BoundsText(shape.GetBounds()))
            << box.What;
    }
    std::mt19937 random(11);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int round = 0; round < 2000; ++round) {
        const float angle = between(0, 2 * Math::Pi);
        // The scale stretches the x axis alone; below 0 it mirrors the box, and near 0 it all but
        // flattens it.
        const float scale = between(-3, 3);
        const Transform placement{{std::cos(angle) * scale, std::sin(angle) * scale},
                                  {-std::sin(angle), std::cos(angle)},
                                  {between(-5000, 5000), between(-5000, 5000), 0}};
        const Vector2 center(between(-2, 2), between(-2, 2));
        const Vector2 size(between(0, 4), between(0, 4));
        Shape shape;
        shape.SetBox(placement, center, size);
        ASSERT_EQ(BoundsText(Shape::BoxBounds(placement, center, size)), BoundsText(shape.GetBounds()))
            << "round " << round;
    }
}

} // namespace
} // namespace Saltwake::Engine
