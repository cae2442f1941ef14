#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::World::FastPoissonDiskSampling {

constexpr int DefaultIterationPerPoint = 30;

/// Scatters points over a rectangle, each farther than `minimumDistance` from every other. More iterations
/// leave fewer gaps; less than one means the default. Throws ArgumentError for a distance that is not
/// positive and for corners the wrong way round.
std::vector<Vector2> Sampling(Vector2 bottomLeft, Vector2 topRight, float minimumDistance,
                              int iterationPerPoint = DefaultIterationPerPoint);

} // namespace Saltwake::World::FastPoissonDiskSampling
