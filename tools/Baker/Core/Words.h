#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Baker {

/// The stretches of `text` between separators, without empty ones.
std::vector<std::string> SplitWords(std::string_view text, std::string_view separators = " \t\r\n");

/// Numbers set apart by blanks or commas. Throws on anything else.
std::vector<float> ParseNumbers(std::string_view text);

/// The same, and throws unless there are exactly `count`.
std::vector<float> ParseNumbers(std::string_view text, size_t count);

} // namespace Saltwake::Baker
