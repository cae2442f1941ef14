#pragma once

#include "Base/Math.h"
#include "World/Game.World/Library.h"

#include <vector>

namespace Saltwake::World::FastPoissonDiskSampling {

constexpr int DefaultIterationPerPoint = 30;

/// Scatters points over a rectangle, each farther than `minimumDistance` (which must be positive) from every
/// other. More iterations leave fewer gaps; less than one means the default.
std::vector<Vector2> Sampling(Vector2 bottomLeft, Vector2 topRight, float minimumDistance,
                              int iterationPerPoint = DefaultIterationPerPoint);

} // namespace Saltwake::World::FastPoissonDiskSampling
