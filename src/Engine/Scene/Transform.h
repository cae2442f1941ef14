#pragma once

#include "Base/Math.h"

namespace Saltwake::Engine {

/// Where an object's local space lies in the world: an affine map of the plane, plus a depth
/// that only adds up.
struct Transform {
    Vector2 AxisX{1, 0};
    Vector2 AxisY{0, 1};
    Vector3 Origin{0, 0, 0};

    Vector2 ApplyToDirection(Vector2 direction) const {
        return {AxisX.x * direction.x + AxisY.x * direction.y, AxisX.y * direction.x + AxisY.y * direction.y};
    }

    Vector2 Apply(Vector2 point) const {
        const Vector2 offset = ApplyToDirection(point);
        return {Origin.x + offset.x, Origin.y + offset.y};
    }

    Vector3 Apply(Vector3 point) const {
        const Vector2 placed = Apply(Vector2{point.x, point.y});
        return {placed.x, placed.y, Origin.z + point.z};
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const {
        return {ApplyToDirection(inner.AxisX), ApplyToDirection(inner.AxisY), Apply(inner.Origin)};
    }

    float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
    bool IsMirrored() const { return Determinant() < 0; }

    /// A space that is scaled to nothing has no inverse; every point then maps to its origin.
    Transform Inverse() const {
        const float determinant = Determinant();
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Transform inverse{{AxisY.y * factor, -AxisX.y * factor}, {-AxisY.x * factor, AxisX.x * factor}};
        const Vector2 shift = inverse.ApplyToDirection({Origin.x, Origin.y});
        inverse.Origin = {-shift.x, -shift.y, -Origin.z};
        return inverse;
    }
};

} // namespace Saltwake::Engine
