#pragma once

#include "Baker/Core/Sources.h"
#include "Baker/Pictures/SpriteSource.h"

namespace Saltwake::Baker {

/// The sprites of all SVG files below an atlas folder. A file gives one for each symbol directly
/// under its root or, if it has none, is one sprite that bears the file's name.
std::vector<SpriteSource> ReadAtlasFolder(Sources& sources, const Path& folder);

/// Draws an SVG file that stands alone into a PNG file of the same name.
Products BakeTexture(Sources& sources, const Path& file, const Cache& cache);

} // namespace Saltwake::Baker
