#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <numbers>

namespace Saltwake {

// The build defines GLM_FORCE_CTOR_INIT, so vectors start at zero. Y points up.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

/// Single-precision helpers. Angles are in degrees and count counter-clockwise.
namespace Math {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegreesToRadians = Pi / 180;
constexpr float RadiansToDegrees = 180 / Pi;
constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp it bears a maximum below the minimum, which data can produce.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    return value < min ? min : value > max ? max : value;
}

/// NaN, as from a duration of 0, gives 1: a fraction of nothing is over.
constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value < 1 ? value : 1;
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

template <class T>
constexpr T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// Equal but for rounding errors.
bool Approximately(float a, float b);
/// Wraps into [0, length], also a negative value.
float Repeat(float value, float length);
/// The shortest turn from one angle to another, from -180 to 180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);

/// A vector of length 0.00001 or less gives zero.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);
Vector2 ClampLength(Vector2 vector, float maxLength);

Vector2 Rotated(Vector2 vector, float angle);
/// The unit vector at an angle from the x axis.
Vector2 DirectionOf(float angle);
/// The angle from the x axis, from -180 to 180.
float AngleOf(Vector2 vector);
/// The turn from one direction to another, from -180 to 180; 0 when either is zero.
float SignedAngle(Vector2 from, Vector2 to);

/// One step of a critically damped spring that reaches the target in about smoothTime.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);

} // namespace Math

/// An axis-aligned rectangle between its lower-left and upper-right corners.
struct Bounds {
    Vector2 min;
    Vector2 max;

    static Bounds FromCenter(Vector2 center, Vector2 size) {
        return {center - size / 2.0f, center + size / 2.0f};
    }
    static Bounds FromCorner(Vector2 corner, Vector2 size) { return {corner, corner + size}; }

    Vector2 Center() const { return (min + max) / 2.0f; }
    Vector2 Size() const { return max - min; }
    Vector2 Extents() const { return Size() / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }

    // Edges count as inside.
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }

    Bounds Including(Vector2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
    /// Has a negative size where the two do not overlap.
    Bounds Intersection(const Bounds& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }

    bool operator==(const Bounds&) const = default;
};

} // namespace Saltwake
