#pragma once

#include "Base/Strings.h"
#include "Shell/Game/Library.h"

#include <string>
#include <string_view>
#include <vector>

/// Texts and numbers as the windows show them.
namespace Saltwake::Game::StringUtil {

/// Replaces each "{0}", then each "{1}" and so on, as plain text; other braces stay. Takes up to five.
std::string FormatString(std::string_view formatString, const std::vector<std::string>& parameters);

template <class... Args>
std::string FormatString(std::string_view formatString, const Args&... parameters) {
    return FormatString(formatString, std::vector<std::string>{fmt::to_string(parameters)...});
}

/// "12.3" below a hundred, and "1 235" from there on.
std::string GetRoundedString(float number);

/// Up to 3999; 0 is the empty text.
std::string FromArabicToRoman(int number);

/// Views into `input`. Any kind of line break ends a line, and a final one adds no empty line.
std::vector<std::string_view> SplitToLines(std::string_view input);

} // namespace Saltwake::Game::StringUtil
