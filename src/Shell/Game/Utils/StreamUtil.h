#pragma once

#include "Shell/Game/Library.h"
#include <iosfwd>
#include <string>

/// Both read the source from its beginning to its end, `bufferSize` bytes at a time.

namespace Saltwake::Game::StreamUtil {

/// Writes from the destination's beginning.
void Copy(std::istream& source, std::ostream& destination, size_t bufferSize);
std::string ToArray(std::istream& source, size_t bufferSize);

} // namespace Saltwake::Game::StreamUtil
