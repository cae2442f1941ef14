#pragma once

#include "Base/FunctionRef.h"
#include "World/Game.World/Library.h"

#include <string>
#include <string_view>

/// What the parsers of text templates share.

namespace Saltwake::World::BaseParser {

/// Writes a number by the code in the placeholder's first parentheses:
///
///     none     as it stands           T        milliseconds as a duration
///     R1       milliseconds as seconds, with one decimal
///     %0:100   divided by 100, as a percentage without decimals
///     %0       divided by 100, in that picture, whose percent sign comes first
///     M        one more
///     F2, P0, N0, or a picture such as 0.##
///
/// Throws FormatError when the number or the code cannot be read.
std::string ApplyFormatString(std::string_view rawString, std::string_view number);

/// The placeholder without its parenthesised parts.
std::string RemoveFormat(std::string_view rawString);

/// Replaces each part between the two brackets, and the brackets too. One without a partner stays.
std::string ReplacePlaceholders(std::string_view text, char open, char close,
                                FunctionRef<std::string(std::string_view)> replacement);

} // namespace Saltwake::World::BaseParser
