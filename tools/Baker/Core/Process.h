#pragma once

#include "Baker/Core/Files.h"

namespace Saltwake::Baker {

/// Runs a program in `folder`, with no shell between, and returns what it printed. Throws with that
/// text if the program fails.
std::string RunProgram(const std::vector<std::string>& command, const Path& folder);

} // namespace Saltwake::Baker
