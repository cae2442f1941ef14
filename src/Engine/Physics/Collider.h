#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

namespace Saltwake::Engine {

class Shape;
struct Transform;

/// An area that follows its object, mirrored scale included. The queries of Physics find it while
/// it is active and enabled, and see each change at once.
class Collider : public Component {
public:
    ~Collider() override;

    /// The centre, in the object's own space.
    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    /// A trigger stops no body, and a query may leave it out.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // These three are exact, in world space, and also answer for a collider that is switched off.
    Bounds WorldBounds() const;
    bool Contains(Vector2 point) const;
    /// The point itself when it is inside.
    Vector2 ClosestPoint(Vector2 point) const;

    const Shape& WorldShape() const;

    void Describe(Fields& fields) override;
    void OnLoaded() override { Reshape(); }
    void OnFieldChanged(const void*) override { Reshape(); }
    void OnTransformChanged() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider();

    /// To be called after each change of a value that Build reads.
    void Reshape();

private:
    friend class PhysicsWorld;

    static constexpr int NoProxy = -1;

    virtual void Build(Shape& shape, const Transform& placement) const = 0;
    /// The bounds that `Build` would give the shape, where they come cheaper without it.
    virtual std::optional<Bounds> BoundsAt(const Transform&) const { return std::nullopt; }

    std::unique_ptr<Shape> _shape;
    /// The version of the transform that the shape was built for.
    mutable std::optional<uint32_t> _builtFor;
    Vector2 _offset;
    bool _isTrigger = false;
    /// The layers whose queues of placements hold it; none once it is placed.
    uint32_t _queuedIn = 0;
    int _proxy = NoProxy;
    /// The bounds with which the proxy was last filed.
    Bounds _filedArea;
    /// The layer whose tree holds the proxy.
    uint8_t _treeLayer = 0;
    uint64_t _arrival = 0;
};

class BoxCollider final : public Collider {
public:
    static constexpr bool Reusable = true;

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

    void Describe(Fields& fields) override;

private:
    void Build(Shape& shape, const Transform& placement) const override;
    std::optional<Bounds> BoundsAt(const Transform& placement) const override;

    Vector2 _size{1, 1};
};

/// Stays round under an uneven scale, of which it takes the larger factor.
class CircleCollider final : public Collider {
public:
    static constexpr bool Reusable = true;

    float Radius() const { return _radius; }

    void Describe(Fields& fields) override;

private:
    void Build(Shape& shape, const Transform& placement) const override;

    float _radius = 0.5f;
};

/// An outline of any winding. It may be concave, but must not cross itself.
class PolygonCollider final : public Collider {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

    void Describe(Fields& fields) override;
    void OnLoaded() override { SetPoints(_points); }

private:
    void Build(Shape& shape, const Transform& placement) const override;

    std::vector<Vector2> _points;
    std::vector<Vector2> _triangles;
};

} // namespace Saltwake::Engine
