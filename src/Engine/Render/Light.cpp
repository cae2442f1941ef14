#include "Engine/Render/Light.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Time.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Saltwake::Engine {
namespace {

Vector2 OutwardOf(Vector2 from, Vector2 to) {
    return Math::Normalized(LeftOf(from - to));
}

} // namespace

Color Light::Emission() const {
    // Most lamps burn steadily, and the waver would only be multiplied by nothing.
    if (_flicker == 0) return (_color * _intensity).WithAlpha(1);
    const double time = Time::PreciseNow() + _flickerPhase;
    const auto waver = static_cast<float>(std::sin(time * 7.3) * 0.5 + std::sin(time * 13.1) * 0.3 +
                                          std::sin(time * 23.7) * 0.2);
    return (_color * (_intensity * (1 + waver * _flicker))).WithAlpha(1);
}

Bounds Light::WorldBounds() const {
    const Transform& transform = GetSceneObject().WorldTransform();
    if (_kind != LightKind::Shape) return BoundsOf(transform, {Vector2(-_radius), Vector2(_radius)});
    const Bounds polygon = BoundsOf(transform, BoundsOf(_points));
    return {polygon.min - _falloffSize, polygon.max + _falloffSize};
}

void Light::Draw(Batcher& batcher) const {
    const Pixel halved = Pixel::From(Emission() * 0.5f);
    if (_kind == LightKind::Point) DrawPoint(batcher, halved);
    else DrawShape(batcher, halved);
}

Vertex Light::VertexAt(Vector2 position, Vector2 outward, Pixel tint) const {
    const float fullShare = _kind == LightKind::Point ? _innerRadius / _radius : 0;
    return {position, outward, tint, Vertex::LocalOf(_falloffIntensity), Vertex::LocalOf(fullShare)};
}

/// The quad stays upright, to cover exactly the bounds that its shadows are clipped to.
void Light::DrawPoint(Batcher& batcher, Pixel tint) const {
    const Transform worldToLocal = GetSceneObject().WorldTransform().Inverse();
    const Bounds area = WorldBounds();
    // Its corners are the bounds' own, so the batcher need not read them back.
    const bool upright = area.min.x <= area.max.x && area.min.y <= area.max.y;
    std::ranges::transform(
        CornersOf(area), (upright ? batcher.AddQuads(1, area) : batcher.AddQuads(1)).begin(),
        [&](Vector2 corner) { return VertexAt(corner, worldToLocal.Apply(corner) / _radius, tint); });
}

void Light::DrawShape(Batcher& batcher, Pixel tint) const {
    constexpr int FanSteps = 4;
    // Lamps are laid by one thread at a time (see `LightMap`), and no light within another.
    static std::vector<Vector2> placed;
    CounterClockwise(GetSceneObject().WorldTransform(), _points, placed);
    const std::span<const Vector2> polygon = placed;
    if (polygon.empty()) return;
    // What the corners cover, kept as they are worked out, so that the batcher need not read them back.
    Vector2 low(std::numeric_limits<float>::infinity());
    Vector2 high(-std::numeric_limits<float>::infinity());
    const auto around = [&](Vector2 point, Vector2 outward = {}) {
        const Vector2 at = point + outward * _falloffSize;
        low = glm::min(low, at);
        high = glm::max(high, at);
        return VertexAt(at, outward, tint);
    };

    // Each corner's vertices, and each edge's outward direction, are worked out once: the next edge and
    // the fan about the corner share them.
    const Vertex centre = around(polygon.front());
    Vector2 outward = OutwardOf(polygon.front(), polygon[1 % polygon.size()]);
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Vector2 from = polygon[index];
        const Vector2 to = polygon[(index + 1) % polygon.size()];
        const Vertex atFrom = around(from);
        const Vertex atTo = around(to);
        // The edge's triangle, its falloff and the fan about its far corner, taken at once.
        const std::span<Vertex> quads = batcher.AddQuads(2 + FanSteps);
        Batcher::PlaceTriangle(quads.first(4), centre, atFrom, atTo);
        std::ranges::copy(std::array{atFrom, around(from, outward), around(to, outward), atTo},
                          quads.subspan(4, 4).begin());

        const Vector2 next = OutwardOf(to, polygon[(index + 2) % polygon.size()]);
        const float turn = Math::SignedAngle(outward, next) / FanSteps;
        Vertex last = around(to, Math::Rotated(outward, turn * 0.0f));
        for (int step = 0; step < FanSteps; ++step) {
            const Vertex fanned = around(to, Math::Rotated(outward, turn * static_cast<float>(step + 1)));
            Batcher::PlaceTriangle(quads.subspan(8 + 4 * step, 4), atTo, last, fanned);
            last = fanned;
        }
        outward = next;
    }
    if (low.x <= high.x && low.y <= high.y) batcher.Bounded(polygon.size() * (2 + FanSteps), {low, high});
}

void Light::Describe(Fields& fields) {
    fields.Optional("Color", _color);
    fields.Optional("Kind", _kind);
    fields.Optional("Intensity", _intensity);
    fields.Optional("Radius", _radius);
    fields.Optional("InnerRadius", _innerRadius);
    fields.Optional("FalloffIntensity", _falloffIntensity);
    fields.Optional("FalloffSize", _falloffSize);
    fields.Optional("Points", _points);
    fields.Optional("Shadows", _shadowStrength);
    fields.Optional("Flicker", _flicker);
}

void Light::OnEnable() {
    std::vector<Light*>& lights = Graphics::Instance().GetStage().Lights;
    _flickerPhase = static_cast<float>(lights.size()) * 1.7f;
    lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Graphics::Instance().GetStage().Lights, this);
}

} // namespace Saltwake::Engine
