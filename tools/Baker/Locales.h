#pragma once

#include "Baker/Core/Sources.h"

namespace Saltwake::Baker {

/// Merges the files below `folder`, each of the form {"Key": ["English", "Russian"]}, into one flat
/// file per language.
Products BakeLocales(Sources& sources, const Path& folder);

} // namespace Saltwake::Baker
