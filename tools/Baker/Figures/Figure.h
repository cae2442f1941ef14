#pragma once

#include "Baker/Core/Sources.h"
#include "Baker/Pictures/SpriteSource.h"

namespace Saltwake::Baker {

/// Reads a ".figure" file with its rig, skin and gear. The sprites are the frames of its
/// animations, named "<animation>_<frame>".
SpriteSupplier ReadFigure(Sources& sources, const Path& file);

} // namespace Saltwake::Baker
