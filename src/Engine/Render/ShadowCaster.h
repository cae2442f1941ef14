#pragma once

#include "Engine/Render/Batcher.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Saltwake::Engine {

/// An outline that holds back the point lights which have shadows. The shadow begins on its far
/// side, so the thing itself stays lit.
class ShadowCaster final : public Component {
public:
    /// The outline in local space.
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) { _points = std::move(points); }

    Bounds WorldBounds() const;
    /// Adds the shadow from a light at `source`, out to at least `reach`.
    void DrawShadow(Batcher& batcher, Vector2 source, float reach, float strength) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Vector2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace Saltwake::Engine
