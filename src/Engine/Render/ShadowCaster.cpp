#include "Engine/Render/ShadowCaster.h"

#include "Engine/Render/Graphics.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

namespace Saltwake::Engine {
namespace {

/// The width of a shadow's soft edge. It also hides the coarse texels of the light map.
constexpr float PenumbraDegrees = 9;

// What the shadow pass expects in a vertex's texture coordinates.
constexpr Vector2 Dark{0, 1};
constexpr Vector2 PenumbraTip{0, 0};
constexpr Vector2 PenumbraRim{1, 1};

} // namespace

Bounds ShadowCaster::WorldBounds() const {
    return BoundsOf(GetSceneObject().WorldTransform(), BoundsOf(_points));
}

void ShadowCaster::DrawShadow(Batcher& batcher, Vector2 source, float reach, float strength) const {
    // Shadows are laid by one thread at a time (see `LightMap`), and no shadow within another.
    static std::vector<Vector2> placed;
    CounterClockwise(GetSceneObject().WorldTransform(), _points, placed);
    const std::span<const Vector2> outline = placed;
    const std::size_t count = outline.size();
    const Pixel tint = Pixel::From({0, 0, 0, strength});
    const auto facesAway = [&](std::size_t edge) {
        return Cross(outline[(edge + 1) % count] - outline[edge % count], source - outline[edge % count]) > 0;
    };
    const auto ray = [&](Vector2 point) { return Math::Normalized(point - source) * reach * 2.0f; };
    const auto dark = [&](Vector2 point) { return Vertex{point, Dark, tint}; };
    const auto addPenumbra = [&](Vector2 tip, float turn) {
        batcher.AddTriangle({tip, PenumbraTip, tint}, dark(tip + ray(tip)),
                            {tip + Math::Rotated(ray(tip), turn), PenumbraRim, tint});
    };

    for (std::size_t edge = 0; edge < count; ++edge) {
        if (!facesAway(edge)) continue;
        const Vector2 from = outline[edge];
        const Vector2 to = outline[(edge + 1) % count];
        // A third far point keeps the shadow of a long, close edge from falling short.
        const Vector2 beyond = (from + to) / 2.0f + ray(source + ray(from) + ray(to));
        std::ranges::copy(std::array{dark(from), dark(from + ray(from)), dark(beyond), dark(to)},
                          batcher.AddQuads(1).begin());
        batcher.AddTriangle(dark(to), dark(beyond), dark(to + ray(to)));
        if (!facesAway(edge + count - 1)) addPenumbra(from, -PenumbraDegrees);
        if (!facesAway(edge + 1)) addPenumbra(to, PenumbraDegrees);
    }
}

void ShadowCaster::Describe(Fields& fields) {
    fields.Optional("Points", _points);
}

void ShadowCaster::OnEnable() {
    Graphics::Instance().GetStage().ShadowCasters.push_back(this);
}

void ShadowCaster::OnDisable() {
    std::erase(Graphics::Instance().GetStage().ShadowCasters, this);
}

} // namespace Saltwake::Engine
