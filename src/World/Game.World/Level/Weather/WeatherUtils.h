#pragma once

#include "Base/Color.h"
#include "World/Game.World/Library.h"

#include <utility>
#include <vector>

namespace Saltwake::Engine {
class SpriteRenderer;
}
namespace Saltwake::Game {
class MaterialInstanceComponent;
}

namespace Saltwake::World {

/// Clouds and particle materials with the alpha that they had when the scene began.
using CloudRenderers = std::vector<std::pair<Weak<SpriteRenderer>, float>>;
using ParticleMaterials = std::vector<std::pair<Weak<MaterialInstanceComponent>, float>>;

/// The small colour steps of the weather's fades.
namespace WeatherUtils {

/// Red, green and blue each move toward the target by at most the step; alpha stays.
Color ColorMoveTowardsNoAlpha(Color current, Color to, float maxDeltaStep);
Color ColorMoveTowardsWithAlpha(Color current, Color to, float maxDeltaStep);
/// Whether two colours differ by more than rounding.
bool Differ(Color first, Color second);

/// Each sprite's alpha becomes its alpha at the start times `t`.
void SetCloudsAlpha(const CloudRenderers* clouds, float t);
/// Each sprite takes the colour, keeping its alpha.
void SetCloudsColor(const CloudRenderers* clouds, Color color);
/// Each material's main colour takes its alpha at the start times `t`.
void SetParticlesAlpha(const ParticleMaterials* materials, float t);

} // namespace WeatherUtils

} // namespace Saltwake::World
