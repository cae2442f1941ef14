/*
 * Moves a camera's center so that its view rectangle fits inside a collider's shape. The center is
 * first clamped to the shape's bounds, then pulled repeatedly by whichever corner lies farthest
 * out.
 */
#include "Engine/CameraRig/CameraConfiner.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"

namespace Saltwake::Engine {
namespace {

// A pull for one corner can push another out, so the rounds are capped and the last center is
// taken.
constexpr int MaxPulls = 8;

/// The longest of the shifts that would bring one corner of the view inside.
Vector2 StrongestPull(const Collider& shape, Vector2 center, Vector2 extents) {
    Vector2 strongest;
    for (const Vector2& side : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)}) {
        const Vector2 corner = center + side * extents;
        const Vector2 pull = shape.ClosestPoint(corner) - corner;
        if (glm::length(pull) > glm::length(strongest)) strongest = pull;
    }
    return strongest;
}

} // namespace

Vector2 CameraConfiner::Confine(Vector2 center, Vector2 extents) const {
    if (!BoundingShape) return center;
    const Bounds bounds = BoundingShape->WorldBounds();
    // A view larger than the bounds would cross the clamp's limits. Bounds from 0 to 10 cut a
    // half-width of 8 to 5, leaving 5 as the center.
    extents = glm::min(extents, bounds.Extents());
    const auto insideBounds = [&](Vector2 point) {
        return glm::min(glm::max(point, bounds.min + extents), bounds.max - extents);
    };

    center = insideBounds(center);
    for (int i = 0; i < MaxPulls; ++i) {
        const Vector2 pull = StrongestPull(*BoundingShape, center, extents);
        if (glm::length(pull) < 1e-4f) break;
        center = insideBounds(center + pull);
    }
    return center;
}

void CameraConfiner::Describe(Fields& fields) {
    fields.Optional("BoundingShape", BoundingShape);
}

} // namespace Saltwake::Engine
