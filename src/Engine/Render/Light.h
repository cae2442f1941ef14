#pragma once

#include "Engine/Render/Batcher.h"
#include "Engine/Scene/Component.h"

#include <vector>

namespace Saltwake::Engine {

enum class LightKind : std::uint8_t {
    /// Reaches everything. Of several, the one enabled last counts; with none, all is fully lit.
    Global,
    /// Fades from its object's position to its radius.
    Point,
    /// Fills a convex polygon and fades around it.
    Shape
};
SALTWAKE_ENUM_NAMES(LightKind, Global, Point, Shape)

/// Light for lit materials. Point and shape lights, the lamps, add to the global light, up to
/// twice a sprite's own brightness.
class Light final : public Component {
public:
    static constexpr bool Reusable = true;

    LightKind Kind() const { return _kind; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// From 0, a broad pool, to 1, which hugs the source.
    float FalloffIntensity() const { return _falloffIntensity; }
    void SetFalloffIntensity(float intensity) { _falloffIntensity = intensity; }
    /// How far a shape light reaches beyond its polygon.
    float FalloffSize() const { return _falloffSize; }
    void SetFalloffSize(float size) { _falloffSize = size; }
    /// The polygon of a shape light, in local space.
    std::vector<Vector2>& Points() { return _points; }
    /// The share of a point light that shadow casters hold back.
    float ShadowStrength() const { return _kind == LightKind::Point ? _shadowStrength : 0; }

    /// Colour, intensity and flicker together.
    Color Emission() const;
    Bounds WorldBounds() const;
    /// Adds a lamp's quads for the light map.
    void Draw(Batcher& batcher) const;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vertex VertexAt(Vector2 position, Vector2 outward, Pixel tint) const;
    void DrawPoint(Batcher& batcher, Pixel tint) const;
    void DrawShape(Batcher& batcher, Pixel tint) const;

    LightKind _kind = LightKind::Point;
    Color _color = Color::White();
    float _intensity = 1;
    float _radius = 4;
    float _innerRadius = 0;
    float _falloffIntensity = 0.5f;
    float _falloffSize = 1;
    float _shadowStrength = 0;
    /// The share of the intensity that wavers like a flame.
    float _flicker = 0;
    float _flickerPhase = 0;
    std::vector<Vector2> _points;
};

} // namespace Saltwake::Engine
