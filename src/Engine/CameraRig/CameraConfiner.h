#pragma once

#include "Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Saltwake::Engine {

class Collider;

/// Keeps the view of the virtual camera on its object inside a collider, usually a polygon.
class CameraConfiner final : public Component {
public:
    /// Without one the camera is free.
    Weak<Collider> BoundingShape;

    /// The nearest centre for a view that reaches `extents` to each side. Along an axis on which the
    /// shape is smaller than the view, the view is centred on it.
    Vector2 Confine(Vector2 center, Vector2 extents) const;

    void Describe(Fields& fields) override;
};

} // namespace Saltwake::Engine
