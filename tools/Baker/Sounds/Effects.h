#pragma once

#include "Baker/Core/Cache.h"
#include "Baker/Core/Sources.h"

namespace Saltwake::Baker {

/// Makes a WAV file beside `file` for each of its "[name]" sections. A section's lines are sox
/// effect chains that each make one layer; the chain after "mix" is applied to their sum.
Products BakeSoundEffects(Sources& sources, const Path& file, const Cache& cache);

} // namespace Saltwake::Baker
