#pragma once

#include "Baker/Pictures/SpriteSource.h"

namespace Saltwake::Baker {

/// Lays sprites out with their names, for an artist to look over. The frames of an animation
/// ("run_0", "run_1", ...) start a row of their own and stand on a line through their pivots.
Image DrawContactSheet(const std::vector<SpriteSource>& sprites, const Cache& cache);

} // namespace Saltwake::Baker
