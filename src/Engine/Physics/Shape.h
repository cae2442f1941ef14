#pragma once

#include "Base/Math.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <optional>
#include <span>
#include <vector>

namespace Saltwake::Engine {

struct Transform;

/// An area of the world: a circle, or a polygon cut into convex pieces. It keeps Box2D's shapes
/// without their padding, and counts its edge as inside. Only the physics sources include it.
class Shape {
public:
    struct Crossing {
        Vector2 Point;
        Vector2 Normal;
        float Distance = 0;
    };

    struct Contact {
        Vector2 Point;
        /// Leads this shape out of the other.
        Vector2 Normal;
        /// Negative across a gap.
        float Depth = 0;
    };

    /// Cuts a simple polygon of either winding into triangles: three corners each, in a row.
    static std::vector<Vector2> Triangulate(std::vector<Vector2> outline);

    void SetCircle(Vector2 center, float radius);
    void SetBox(const Transform& placement, Vector2 center, Vector2 size);
    /// The bounds of the box that `SetBox` would make, to the bit, without making it.
    static Bounds BoxBounds(const Transform& placement, Vector2 center, Vector2 size);
    void SetTriangles(const Transform& placement, Vector2 offset, std::span<const Vector2> corners);
    /// The triangles cut from the outline, which rays and points ask as one piece where it is convex.
    void SetPolygon(const Transform& placement, Vector2 offset, std::span<const Vector2> outline,
                    std::span<const Vector2> triangles);

    const Bounds& GetBounds() const { return _bounds; }
    bool Contains(Vector2 point) const;
    /// The point itself when it is inside.
    Vector2 ClosestPoint(Vector2 point) const;
    /// The direction has length 1, or 0 for a ray that is only its origin.
    std::optional<Crossing> Cast(Vector2 origin, Vector2 direction, float length) const;
    bool Overlaps(const Shape& other) const;
    /// The deepest contact with a shape that is no further away than `reach`.
    std::optional<Contact> ContactWith(const Shape& other, float reach) const;

private:
    void Clear(Vector2 position);
    void AddPiece(std::span<const Vector2> corners);
    static b2PolygonShape MakePiece(std::span<const Vector2> corners, float doubleArea);
    size_t PieceCount() const { return _circle ? 1 : _polygons.size(); }
    const b2Shape& Piece(size_t index) const;
    /// The pieces that rays and points ask.
    std::span<const b2PolygonShape> Outline() const {
        return _whole ? std::span(&*_whole, 1) : std::span<const b2PolygonShape>(_polygons);
    }

    Bounds _bounds;
    std::vector<b2PolygonShape> _polygons;
    std::optional<b2CircleShape> _circle;
    /// A convex polygon whole, for rays and points: its edges are the triangles' outer ones, and it has no
    /// seams within.
    std::optional<b2PolygonShape> _whole;
};

} // namespace Saltwake::Engine
