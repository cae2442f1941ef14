/*
 * Translates between horizontal directions, axis signs, probe sides and 2D vectors. The
 * conversions are total: each input, `None` included, ends in one of two results, so a caller that
 * cares about `None` must test for it beforehand.
 */
#pragma once

#include "Base/Enum.h"
#include "Base/Math.h"
#include "World/Game.World/Library.h"

namespace Saltwake::World {

// The values act as signs: Inverse negates them, which swaps `Left` and `Right` and keeps `None`
// at 0.
enum class HorizontalDirection { Left = -1, Right = 1, None = 0 };
SALTWAKE_ENUM_NAMES(HorizontalDirection, Left, Right, None)

enum class AxisDeflection { Negative = -1, Positive = 1, Any = 1000 };
SALTWAKE_ENUM_NAMES(AxisDeflection, Negative, Positive, Any)

/// The side of a character that a probe looks to.
enum class RaycastSide { Up = 10, Down = 20, Left = 30, Right = 40 };
SALTWAKE_ENUM_NAMES(RaycastSide, Up, Down, Left, Right)

/// Converts between directions and vectors.
namespace DirectionUtil {

// An axis of exactly 0 is not deflected, whichever deflection is asked for.
constexpr bool IsDeflected(float axis, AxisDeflection deflection) {
    if (deflection == AxisDeflection::Any) return axis < 0 || axis > 0;
    return deflection == AxisDeflection::Negative ? axis < 0 : axis > 0;
}

// Looks at x alone, so a diagonal such as (1, -1) is both horizontal and vertical.
inline bool IsHorizontal(Vector2 vector, AxisDeflection deflection = AxisDeflection::Any) {
    return IsDeflected(vector.x, deflection);
}

inline bool IsVertical(Vector2 vector, AxisDeflection deflection = AxisDeflection::Any) {
    return IsDeflected(vector.y, deflection);
}

constexpr AxisDeflection ToAxisDeflection(HorizontalDirection direction) {
    // `None` gives `Positive`, as the test is for `Left`.
    return direction == HorizontalDirection::Left ? AxisDeflection::Negative : AxisDeflection::Positive;
}

constexpr AxisDeflection ToAxisDeflection(RaycastSide side) {
    // `Up` and `Down` give `Negative`, the same as `Left`.
    return side == RaycastSide::Right ? AxisDeflection::Positive : AxisDeflection::Negative;
}

/// A vertical vector counts as `Left`.
inline HorizontalDirection ToHorizontalDirection(Vector2 vector) {
    return vector.x > 0 ? HorizontalDirection::Right : HorizontalDirection::Left;
}

/// `None` counts as `Left`.
inline Vector2 ToV2(HorizontalDirection direction) {
    return {direction == HorizontalDirection::Right ? 1 : -1, 0};
}

constexpr RaycastSide ToRaycastSide(HorizontalDirection direction) {
    // `None` gives the `Left` side.
    return direction == HorizontalDirection::Right ? RaycastSide::Right : RaycastSide::Left;
}

constexpr HorizontalDirection Inverse(HorizontalDirection direction) {
    return static_cast<HorizontalDirection>(-static_cast<int>(direction));
}

constexpr AxisDeflection Inverse(AxisDeflection deflection) {
    // Relies on `Negative` and `Positive` being -1 and 1, so that negating one yields the other.
    return static_cast<AxisDeflection>(-static_cast<int>(deflection));
}

} // namespace DirectionUtil

} // namespace Saltwake::World
