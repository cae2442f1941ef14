#pragma once

#include "Baker/Core/Sources.h"
#include "Baker/Pictures/SpriteSource.h"

namespace Saltwake::Baker {

/// How an atlas's pages are stored.
enum class PageFormat {
    /// PNG pictures of plain texels.
    Png,
    /// Blocks that the card samples as they are (`EncodeBlockPage`), a quarter of the size on the card.
    /// For pictures whose look holds in them: figures, whose flat shapes lose nothing one can see.
    Blocks
};

/// Draws and packs sprites into the index "<address>.atlas" and its pages "<address>-<n>.png" (".tex" for
/// blocks). Sprites that come out the same share their texels. `sources` is what they were read through.
Products BakeAtlas(const Path& address, const SpriteSupplier& sprites, const Sources& sources,
                   const Cache& cache, PageFormat format = PageFormat::Png);

} // namespace Saltwake::Baker
