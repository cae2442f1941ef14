#pragma once

#include "World/Game.World/Library.h"

#include <string>
#include <string_view>

/// Fills the placeholders "[dotted.path(format)]" of a text from the game data, so that a description
/// cannot fall behind the numbers. `BaseParser` has the formats.

namespace Saltwake::World::PathParser {

/// A placeholder without a full stop only loses its brackets.
std::string Parse(std::string_view text);
/// One placeholder, without its brackets. A failure is logged and gives "???".
std::string ParsePath(std::string_view rawPath);

} // namespace Saltwake::World::PathParser
