#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

#include <optional>
#include <random>
#include <span>
#include <string>

namespace Saltwake::Engine {

// The layers of the queries' tests: the ground's, the platforms' and the water's.
constexpr int Ground = 27;
constexpr int Platform = 26;
constexpr int Water = 4;
constexpr uint32_t Level = 1u << Ground | 1u << Platform;

/// A ray that a test asks of the level.
struct RayQuestion {
    Vector2 Origin;
    Vector2 Direction;
    float Length;
    ColliderFilter Filter;
};

/// What the questions ask for: both layers, each alone, no triggers, and a layer that the level may lack.
inline const ColliderFilter RayFilters[] = {
    Level, 1u << Ground, 1u << Platform, ColliderFilter::WithoutTriggers(Level), 1u << Water | 1u << Ground};

/// The hits to the bit, for one answer to be compared with another.
inline std::string HitsText(std::span<const RayHit> hits) {
    std::string text;
    for (const RayHit& hit : hits) {
        text += fmt::format("{} at ({:a}, {:a}) facing ({:a}, {:a}), {:a} = {:a} of it; ",
                            hit.Collider->GetSceneObject().Name(), hit.Point.x, hit.Point.y, hit.Normal.x,
                            hit.Normal.y, hit.Distance, hit.Fraction);
    }
    return text + "| ";
}

/// The text of a level of `pieces` colliders for the queries' tests to check against: boxes, circles and
/// polygons within `halfWidth` and `halfHeight` of the origin, a third of them turned, a quarter on the
/// platforms' layer and the rest on the ground's. With a water layer, some are water and some thin boxes
/// triggers.
inline std::string RandomLevel(std::mt19937& random, int pieces, float halfWidth, float halfHeight,
                               int ground, int platform, std::optional<int> water = std::nullopt) {
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    std::string text = "{";
    for (int index = 0; index < pieces; ++index) {
        const char* shape = index % 9 == 0   ? R"("CircleCollider": 0.6)"
                            : index % 7 == 0 ? R"("PolygonCollider": [[0, 0], [3, 0], [3, 2], [0, 1]])"
                            : water && index % 11 == 0
                                ? R"("BoxCollider": {"Size": [0.5, 3], "IsTrigger": true})"
                                : R"("BoxCollider": [2, 0.5])";
        const int layer = index % 4 == 0 ? platform : water && index % 13 == 0 ? *water : ground;
        text += fmt::format(R"({}"+Piece{}": {{"layer": {}, "position": [{}, {}], "rotation": {}, {}}})",
                            index == 0 ? "" : ",", index, layer, between(-halfWidth, halfWidth),
                            between(-halfHeight, halfHeight), index % 3 == 0 ? between(-40, 40) : 0, shape);
    }
    return text + "}";
}

} // namespace Saltwake::Engine
