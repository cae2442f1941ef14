/*
 * Formats texts and numbers for display and cuts texts into lines.
 */
#include "Shell/Game/Utils/StringUtil.h"

#include "Base/Errors.h"
#include "Base/Numbers.h"
#include "Shell/Game/Localization/Locale.h"

namespace Saltwake::Game::StringUtil {

std::string FormatString(std::string_view formatString, const std::vector<std::string>& parameters) {
    if (parameters.size() > 5) throw ArgumentError("More than 5 parameters in format string");
    std::string text(formatString);
    // The tripled braces produce a literal "{0}" for index 0. A placeholder without a parameter
    // stays in the text.
    for (size_t index = 0; index < parameters.size(); ++index)
        text = Strings::Replace(text, fmt::format("{{{}}}", index), parameters[index]);
    return text;
}

std::string GetRoundedString(float number) {
    constexpr int DigitsOfAFloat = 7;
    // The test precedes the rounding, so 99.96 still takes this branch, as does any negative
    // number.
    if (number < 100)
        return Locale::LocalDecimal(Numbers::ToTrimmed(Numbers::RoundToDigits(number, DigitsOfAFloat), 1));
    return Numbers::GroupThousands(Numbers::ToFixed(number, 0));
}

std::string FromArabicToRoman(int number) {
    // The loop below is greedy, so the values must stay in descending order with the subtractive
    // pairs among them: 1994 gives M, CM, XC, IV.
    constexpr std::pair<int, std::string_view> Symbols[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    if (number < 0 || number > 3999) throw OutOfRangeError("number: insert value between 1 and 3999");

    std::string numeral;
    for (const auto& [value, symbol] : Symbols) {
        for (; number >= value; number -= value) numeral += symbol;
    }
    return numeral;
}

std::vector<std::string_view> SplitToLines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        // Without a further break the search yields npos, and substr takes the rest.
        lines.push_back(input.substr(0, input.find_first_of("\r\n")));
        input.remove_prefix(lines.back().size());
        // Taking "\r" and then "\n" makes "\r\n" one break, while "a\n\nb" still gives a, an empty
        // line and b.
        if (input.starts_with('\r')) input.remove_prefix(1);
        if (input.starts_with('\n')) input.remove_prefix(1);
    }
    return lines;
}

} // namespace Saltwake::Game::StringUtil
