/*
 * Holds an outline as Box2D pieces, either one circle or convex polygons, and answers questions
 * about points, rays, overlaps and contacts with Box2D's routines. Each setter clears what was
 * there, then builds bounds and pieces together. Triangulate yields corners in the groups of three
 * that SetTriangles reads. Points and rays ask the polygons of Outline, while distances and
 * contacts are worked out piece by piece.
 */
#include "Engine/Physics/Shape.h"

#include "Base/Errors.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <array>
#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>

namespace Saltwake::Engine {
namespace {

// Pieces are stored already placed, so Box2D gets a transform that changes nothing.
const b2Transform InPlace(b2Vec2(0, 0), b2Rot(0));

b2Vec2 ToBox2D(Vector2 vector) {
    return {vector.x, vector.y};
}

Vector2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

/// Positive where the path through the three points bends to the left.
float Turn(Vector2 first, Vector2 second, Vector2 third) {
    return b2Cross(ToBox2D(second - first), ToBox2D(third - first));
}

// Sums the fan of triangles around the first point, positive for an anticlockwise outline: a unit
// square gives 1 + 1 = 2. In a concave outline, triangles that turn the other way count negative,
// which evens out the excess.
float DoubleArea(std::span<const Vector2> outline) {
    float sum = 0;
    for (size_t i = 2; i < outline.size(); ++i) sum += Turn(outline[0], outline[i - 1], outline[i]);
    return sum;
}

using Triangle = std::array<Vector2, 3>;

std::array<Vector2, 4> BoxCorners(const Transform& placement, Vector2 center, Vector2 size) {
    const auto corner = [&](float x, float y) { return placement.Apply(center + size * Vector2(x, y)); };
    return {corner(-0.5f, -0.5f), corner(0.5f, -0.5f), corner(0.5f, 0.5f), corner(-0.5f, 0.5f)};
}

// Adding the count first keeps index 0 from wrapping below zero: of 5 corners it yields 4, 0 and
// 1.
Triangle CornerAt(const std::vector<Vector2>& outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

// Needs an anticlockwise outline. A corner can go if it bends left and no other point lies in or
// on its triangle; one on a straight line can go at once, as it takes no area with it. Points
// equal to one of the three are passed over, so a repeated point does not block the cut.
bool CanCutOff(const Triangle& corner, const std::vector<Vector2>& outline) {
    const auto intrudes = [&](Vector2 point) {
        return std::ranges::find(corner, point) == corner.end() && Turn(corner[0], corner[1], point) >= 0 &&
               Turn(corner[1], corner[2], point) >= 0 && Turn(corner[2], corner[0], point) >= 0;
    };
    const float turn = Turn(corner[0], corner[1], corner[2]);
    return turn == 0 || (turn > 0 && std::ranges::none_of(outline, intrudes));
}

b2DistanceOutput Gap(const b2Shape& first, const b2Shape& second) {
    b2DistanceInput input;
    input.proxyA.Set(&first, 0);
    input.proxyB.Set(&second, 0);
    input.transformA = input.transformB = InPlace;
    // Counts a circle's radius, so that the distance runs to its rim.
    input.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    return output;
}

void Collide(b2Manifold& manifold, const b2PolygonShape& first, const b2PolygonShape& second) {
    b2CollidePolygons(&manifold, &first, InPlace, &second, InPlace);
}

void Collide(b2Manifold& manifold, const b2PolygonShape& first, const b2CircleShape& second) {
    b2CollidePolygonAndCircle(&manifold, &first, InPlace, &second, InPlace);
}

void Collide(b2Manifold& manifold, const b2CircleShape& first, const b2CircleShape& second) {
    b2CollideCircles(&manifold, &first, InPlace, &second, InPlace);
}

/// `push` is 1 for a normal that leads the second piece out of the first, -1 for the reverse.
template <class First, class Second>
void KeepDeepest(std::optional<Shape::Contact>& deepest, First first, const Second& second, float reach,
                 float push) {
    // Box2D keeps contact points only up to the sum of the radii, so this copy is swollen to catch
    // pieces across a gap of up to `reach`.
    first.m_radius += reach;
    b2Manifold manifold;
    Collide(manifold, first, second);
    b2WorldManifold placed;
    placed.Initialize(&manifold, InPlace, first.m_radius, InPlace, second.m_radius);
    for (int i = 0; i < manifold.pointCount; ++i) {
        // Takes the swelling off again: a gap of 0.004 with a reach of 0.01 has a separation of
        // -0.006 and a depth of -0.004. Real overlaps have positive depths.
        const float depth = -placed.separations[i] - reach;
        if (deepest && deepest->Depth >= depth) continue;
        deepest = {FromBox2D(placed.points[i]), FromBox2D(placed.normal) * push, depth};
    }
}

} // namespace

// Cuts off one corner at a time, so n points give n - 2 triangles: 5 points return 9 corners.
// Fewer than three points return none.
std::vector<Vector2> Shape::Triangulate(std::vector<Vector2> outline) {
    if (DoubleArea(outline) < 0) std::ranges::reverse(outline);
    std::vector<Vector2> corners;
    while (outline.size() >= 3) {
        size_t ear = 0;
        while (!CanCutOff(CornerAt(outline, ear), outline)) {
            if (++ear == outline.size()) throw ArgumentError("The outline of a polygon crosses itself");
        }
        for (const Vector2& corner : CornerAt(outline, ear)) corners.push_back(corner);
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
    return corners;
}

void Shape::SetCircle(Vector2 center, float radius) {
    Clear(center);
    _bounds = Bounds::FromCenter(center, Vector2(2 * radius));
    _circle.emplace();
    _circle->m_p = ToBox2D(center);
    _circle->m_radius = radius;
}

void Shape::SetBox(const Transform& placement, Vector2 center, Vector2 size) {
    const std::array corners = BoxCorners(placement, center, size);
    Clear(corners[0]);
    AddPiece(corners);
}

Bounds Shape::BoxBounds(const Transform& placement, Vector2 center, Vector2 size) {
    // The corners and the order in which they are taken in are those of `SetBox`.
    const std::array corners = BoxCorners(placement, center, size);
    Bounds bounds{corners[0], corners[0]};
    for (const Vector2& corner : corners) bounds = bounds.Including(corner);
    return bounds;
}

// One or two corners left over after the last full three make no piece. Without corners the shape
// is empty and its bounds shrink to the placed offset.
void Shape::SetTriangles(const Transform& placement, Vector2 offset, std::span<const Vector2> corners) {
    const auto corner = [&](size_t index) { return placement.Apply(corners[index] + offset); };
    Clear(corners.empty() ? placement.Apply(offset) : corner(0));
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        AddPiece(Triangle{corner(i), corner(i + 1), corner(i + 2)});
}

// The triangles are kept in any case. The whole outline joins them only if it passes the tests
// below and no triangle was dropped as a sliver: 6 corners need all 4 triangles, since 4 + 2 = 6.
void Shape::SetPolygon(const Transform& placement, Vector2 offset, std::span<const Vector2> outline,
                       std::span<const Vector2> triangles) {
    SetTriangles(placement, offset, triangles);
    // A ray at a rock of two triangles would test both; the convex outline, tested once, finds where it
    // crosses the same outer edge, worked out from the same corners, and has no seam along the cut.
    if (outline.size() < 3 || outline.size() > b2_maxPolygonVertices ||
        _polygons.size() + 2 != outline.size())
        return;
    std::array<Vector2, b2_maxPolygonVertices> placed;
    const std::span corners = std::span(placed).first(outline.size());
    std::ranges::transform(outline, corners.begin(),
                           [&](Vector2 corner) { return placement.Apply(corner + offset); });
    const float area = DoubleArea(corners);
    if (!(std::abs(area) > 1e-9f)) return;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Each corner has to bend the way the outline runs; one that is straight or bends back
        // leaves just the triangles.
        const float turn =
            Turn(corners[i], corners[(i + 1) % corners.size()], corners[(i + 2) % corners.size()]);
        if (!(area > 0 ? turn > 0 : turn < 0)) return;
    }
    _whole = MakePiece(corners, area);
}

// The bounds only grow from `position`, so it has to be a point of the new shape, or they would
// come out too large.
void Shape::Clear(Vector2 position) {
    _bounds = {position, position};
    _polygons.clear();
    _circle.reset();
    _whole.reset();
}

// Filled in by hand: Box2D's own setter welds close corners and aborts on a sliver.
void Shape::AddPiece(std::span<const Vector2> corners) {
    for (const Vector2& corner : corners) _bounds = _bounds.Including(corner);
    const float area = DoubleArea(corners);
    // The bounds already cover a sliver that is dropped here. Written as a negation, the test also
    // drops an area that is not a number.
    if (!(std::abs(area) > 1e-9f)) return;
    _polygons.push_back(MakePiece(corners, area));
}

// The corners must be convex and no more than b2_maxPolygonVertices, the size of the arrays filled
// here. Box2D wants them anticlockwise, so a negative area turns them round.
b2PolygonShape Shape::MakePiece(std::span<const Vector2> corners, float doubleArea) {
    b2PolygonShape piece;
    // Box2D gives polygons a thin skin by default; without it distances run to the true edges.
    piece.m_radius = 0;
    piece.m_count = static_cast<int>(corners.size());
    std::ranges::transform(corners, piece.m_vertices, ToBox2D);
    if (doubleArea < 0) std::reverse(piece.m_vertices, piece.m_vertices + piece.m_count);
    for (int i = 0; i < piece.m_count; ++i) {
        // The cross product turns an edge to face outwards: the bottom edge (2, 0) gives (0, -2),
        // then (0, -1).
        piece.m_normals[i] = b2Cross(piece.m_vertices[(i + 1) % piece.m_count] - piece.m_vertices[i], 1.0f);
        piece.m_normals[i].Normalize();
    }
    return piece;
}

// The index is not looked at for a circle. The whole outline that SetPolygon may add is not among
// these pieces.
const b2Shape& Shape::Piece(size_t index) const {
    if (_circle) return *_circle;
    return _polygons[index];
}

// The pieces are asked by their own class rather than through Box2D's base, so that the many rays of a frame,
// each testing a piece or two, make no call through a table.
bool Shape::Contains(Vector2 point) const {
    if (!_bounds.Contains(point)) return false;
    if (_circle) return _circle->b2CircleShape::TestPoint(InPlace, ToBox2D(point));
    return std::ranges::any_of(Outline(), [&](const b2PolygonShape& piece) {
        return piece.b2PolygonShape::TestPoint(InPlace, ToBox2D(point));
    });
}

Vector2 Shape::ClosestPoint(Vector2 point) const {
    if (Contains(point)) return point;
    b2CircleShape dot;
    dot.m_p = ToBox2D(point);
    // Stays the answer if the shape has no pieces.
    Vector2 closest = _bounds.Center();
    float shortest = Math::Infinity;
    for (size_t i = 0; i < PieceCount(); ++i) {
        const b2DistanceOutput gap = Gap(Piece(i), dot);
        if (gap.distance >= shortest) continue;
        shortest = gap.distance;
        closest = FromBox2D(gap.pointA);
    }
    return closest;
}

std::optional<Shape::Crossing> Shape::Cast(Vector2 origin, Vector2 direction, float length) const {
    // Box2D reports no hit for a ray that starts inside a shape, so that case is answered here.
    if (Contains(origin)) return Crossing{origin, -direction, 0};
    if (length <= 0 || direction == Vector2()) return std::nullopt;

    // Box2D counts fractions of the way to the second point, so `length` is in units of
    // `direction`: (2, 0) with length 3 reaches 6 units.
    b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), length};
    // Far from the world's origin this is not quite `direction`, and Box2D measures in it.
    const Vector2 step = FromBox2D(ray.p2 - ray.p1);
    std::optional<Crossing> nearest;
    b2RayCastOutput output;
    const auto take = [&] {
        // Later pieces can then only report a hit that is no farther, so the last one taken is the
        // nearest.
        ray.maxFraction = output.fraction;
        const Vector2 travel = step * output.fraction;
        nearest = {origin + travel, FromBox2D(output.normal), glm::length(travel)};
    };
    if (_circle) {
        if (_circle->b2CircleShape::RayCast(&output, ray, InPlace, 0)) take();
        return nearest;
    }
    for (const b2PolygonShape& piece : Outline()) {
        if (piece.b2PolygonShape::RayCast(&output, ray, InPlace, 0)) take();
    }
    return nearest;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!_bounds.Overlaps(other._bounds)) return false;
    for (size_t mine = 0; mine < PieceCount(); ++mine) {
        for (size_t theirs = 0; theirs < other.PieceCount(); ++theirs) {
            // Pieces that merely touch count as overlapping.
            if (Gap(Piece(mine), other.Piece(theirs)).distance < 1e-5f) return true;
        }
    }
    return false;
}

// The normal leads this shape out of the other, and the deepest contact of all pairs of pieces
// wins. Nothing is returned if each pair is farther apart than `reach`.
std::optional<Shape::Contact> Shape::ContactWith(const Shape& other, float reach) const {
    std::optional<Contact> deepest;
    for (const b2PolygonShape& obstacle : other._polygons) {
        for (const b2PolygonShape& piece : _polygons) KeepDeepest(deepest, obstacle, piece, reach, 1);
        if (_circle) KeepDeepest(deepest, obstacle, *_circle, reach, 1);
    }
    if (other._circle) {
        // Box2D takes the polygon first, so here the normal leads out of this shape's own piece,
        // and -1 turns it back.
        for (const b2PolygonShape& piece : _polygons) KeepDeepest(deepest, piece, *other._circle, reach, -1);
        if (_circle) KeepDeepest(deepest, *other._circle, *_circle, reach, 1);
    }
    return deepest;
}

} // namespace Saltwake::Engine
