/*
 * Steps colours toward a target and writes fade results to the weather's sprites and materials.
 * The alpha setters scale the alpha stored in the list, not the one now shown, so calling them
 * every frame of a fade does not compound. A null list, or an entry whose object is gone, is
 * passed over.
 */
#include "World/Game.World/Level/Weather/WeatherUtils.h"

#include "Base/Math.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Shell/Game/VisualEffects/Materials/MaterialInstanceComponent.h"

namespace Saltwake::World {

Color WeatherUtils::ColorMoveTowardsNoAlpha(Color current, Color to, float maxDeltaStep) {
    return {Math::MoveTowards(current.r, to.r, maxDeltaStep),
            Math::MoveTowards(current.g, to.g, maxDeltaStep),
            Math::MoveTowards(current.b, to.b, maxDeltaStep), current.a};
}

Color WeatherUtils::ColorMoveTowardsWithAlpha(Color current, Color to, float maxDeltaStep) {
    Color moved = ColorMoveTowardsNoAlpha(current, to, maxDeltaStep);
    moved.a = Math::MoveTowards(current.a, to.a, maxDeltaStep);
    return moved;
}

bool WeatherUtils::Differ(Color first, Color second) {
    // The squared distance over all four channels is held against 1e-10, so one channel off by
    // 0.001 gives 0.000001 and counts as a difference.
    const Color d = first - second;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a >= 1e-10f;
}

void WeatherUtils::SetCloudsAlpha(const CloudRenderers* clouds, float t) {
    if (!clouds) return;
    for (const auto& [renderer, alpha] : *clouds) {
        if (renderer) renderer->SetColor(renderer->GetColor().WithAlpha(alpha * t));
    }
}

void WeatherUtils::SetCloudsColor(const CloudRenderers* clouds, Color color) {
    if (!clouds) return;
    for (const auto& [renderer, alpha] : *clouds) {
        // The alpha is read back from the sprite, so a tint leaves a fade set by `SetCloudsAlpha`
        // in place.
        if (renderer) renderer->SetColor(color.WithAlpha(renderer->GetColor().a));
    }
}

void WeatherUtils::SetParticlesAlpha(const ParticleMaterials* materials, float t) {
    if (!materials) return;
    for (const auto& [material, alpha] : *materials) {
        if (!material) continue;
        material->SetColor(material->GetColor().WithAlpha(alpha * t));
    }
}

} // namespace Saltwake::World
