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

/// One of the atlases whose sprites share pages.
struct SharedAtlas {
    /// Its index is "<name>.atlas", beside the pages.
    std::string Name;
    SpriteSupplier Sprites;
};

/// Packs the sprites of atlases that are always drawn together, such as the figures of a crew that fight
/// side by side, onto the shared pages "<address>-<n>.tex" in blocks, each atlas on one page where it fits,
/// so that they are drawn from few textures. Each atlas's index names only the pages that its sprites lie on.
Products BakeSharedPages(const Path& address, const std::vector<SharedAtlas>& atlases, const Sources& sources,
                         const Cache& cache);

} // namespace Saltwake::Baker
