/*
 * Keeps each collider's world shape in step with its object and tells PhysicsWorld what has
 * changed. Shapes are built lazily: a change only marks the shape as stale and queues a placement,
 * and WorldShape rebuilds it when it is next asked for. The subclasses supply the geometry through
 * Build.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <utility>

namespace Saltwake::Engine {

Collider::Collider() : _shape(std::make_unique<Shape>()) {}

// Defined here because the header only declares Shape, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::SetOffset(Vector2 offset) {
    _offset = offset;
    Reshape();
}

void Collider::SetTrigger(bool isTrigger) {
    // A ray that leaves triggers out may now find it, or no longer.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger && _proxy != NoProxy)
        PhysicsWorld::Instance().NoteReshape(*this);
}

Bounds Collider::WorldBounds() const {
    // A moving box is asked for its bounds at each move, by its layer's filing and by a walker keeping it
    // out of the ground, and for its shape only where a query's bounds meet it.
    const SceneObject& object = GetSceneObject();
    if (_builtFor != object.TransformVersion()) {
        // The shape stays stale on this path, so a later WorldShape still builds it. Colliders
        // without a cheap answer fall through and build now.
        if (const std::optional<Bounds> bounds = BoundsAt(object.WorldTransform())) return *bounds;
    }
    return WorldShape().GetBounds();
}

bool Collider::Contains(Vector2 point) const {
    return WorldShape().Contains(point);
}

Vector2 Collider::ClosestPoint(Vector2 point) const {
    return WorldShape().ClosestPoint(point);
}

const Shape& Collider::WorldShape() const {
    const SceneObject& object = GetSceneObject();
    if (_builtFor != object.TransformVersion()) {
        Build(*_shape, object.WorldTransform());
        _builtFor = object.TransformVersion();
    }
    return *_shape;
}

void Collider::Describe(Fields& fields) {
    fields.Optional("Offset", _offset);
    fields.Optional("IsTrigger", _isTrigger);
}

void Collider::OnTransformChanged() {
    // A collider that is switched off is not queued; OnEnable hands it to the world when it comes
    // back.
    if (IsActiveAndEnabled()) PhysicsWorld::Instance().QueuePlacement(*this);
}

void Collider::OnEnable() {
    PhysicsWorld::Instance().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Instance().Remove(*this);
}

void Collider::Reshape() {
    // The object's transform version does not move when only an offset or a size changes, so
    // without this reset the old shape would pass for current.
    _builtFor.reset();
    OnTransformChanged();
}

void BoxCollider::SetSize(Vector2 size) {
    _size = size;
    Reshape();
}

void BoxCollider::Describe(Fields& fields) {
    fields.Optional("Size", _size);
    Collider::Describe(fields);
}

void BoxCollider::Build(Shape& shape, const Transform& placement) const {
    shape.SetBox(placement, Offset(), _size);
}

std::optional<Bounds> BoxCollider::BoundsAt(const Transform& placement) const {
    // Takes the same values as Build, since callers get either result as the collider's bounds.
    return Shape::BoxBounds(placement, Offset(), _size);
}

void CircleCollider::Describe(Fields& fields) {
    fields.Optional("Radius", _radius);
    Collider::Describe(fields);
}

void CircleCollider::Build(Shape& shape, const Transform& placement) const {
    // Axes of length 2 and 3 with a radius of 0.5 give a circle of radius 1.5.
    const float scale = std::max(glm::length(placement.AxisX), glm::length(placement.AxisY));
    shape.SetCircle(placement.Apply(Offset()), std::abs(_radius) * scale);
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    // Has to come before the move, which takes the points away from the parameter.
    _triangles = Shape::Triangulate(points);
    _points = std::move(points);
    Reshape();
}

void PolygonCollider::Describe(Fields& fields) {
    fields.Required("Points", _points);
    Collider::Describe(fields);
}

void PolygonCollider::Build(Shape& shape, const Transform& placement) const {
    shape.SetPolygon(placement, Offset(), _points, _triangles);
}

} // namespace Saltwake::Engine
