#pragma once

#include "Baker/Core/Sources.h"
#include "Baker/Pictures/SpriteSource.h"

namespace Saltwake::Baker {

/// Draws and packs sprites into the index "<address>.atlas" and its pages "<address>-<n>.png".
/// Sprites that come out the same share their texels. `sources` is what they were read through.
Products BakeAtlas(const Path& address, const SpriteSupplier& sprites, const Sources& sources,
                   const Cache& cache);

} // namespace Saltwake::Baker
