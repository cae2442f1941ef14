#pragma once

#include "Baker/Core/Cache.h"
#include "Baker/Core/Sources.h"

namespace Saltwake::Baker {

/// Plays an ABC tune on the instruments of `soundFont` into an Ogg Vorbis file of the same name. A
/// tune with the line "%%loop <seconds>" is cut to that length, and what rings on after it is
/// laid under its start, so that it repeats without a seam.
Products BakeTune(Sources& sources, const Path& file, const Path& soundFont, const Cache& cache);

} // namespace Saltwake::Baker
