/*
 * Turns a number held as text into the text shown to the player, following a code in the first
 * pair of round brackets of a raw string. The code's first character selects a time, a share, an
 * increased value or a plain number, and plain numbers follow either a letter with decimals or a
 * digit picture. The text around the brackets is not part of that result; removing codes and
 * replacing placeholders in it are separate calls.
 */
#include "World/Game.World/Texts/BaseParser.h"

#include "Base/Numbers.h"
#include "Base/Strings.h"
#include "Shell/Game/Localization/Locale.h"
#include "Shell/Game/Utils/TimeFormatsUtil.h"

namespace Saltwake::World::BaseParser {

namespace {

constexpr size_t NotFound = std::string_view::npos;
constexpr int DefaultDecimals = 2;
// Rounding to 7 digits drops what a float gains when widened: 0.1f becomes 0.1 again instead of
// 0.100000001.
constexpr int FloatDigits = 7;

/// Digits such as "#,##0.0#", with any text around them. A percent sign makes the value a hundred times
/// larger.
std::string FormatByPicture(double value, std::string_view picture) {
    // In "#,##0.0#" the whole part is "#,##0" and the fraction "0#", which means at least one
    // decimal and at most two: 1234 gives 1,234.0 where the locale uses those signs.
    const size_t first = picture.find_first_of("0#.");
    if (first == NotFound) throw FormatError(fmt::format("\"{}\" is no number format", picture));
    const size_t end = picture.find_last_of("0#.") + 1;
    const std::string_view digits = picture.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    const std::string_view fraction = digits.substr(std::min(whole.size() + 1, digits.size()));
    if (picture.find('%') != NotFound) value *= 100;

    const std::vector<std::string> halves =
        Strings::Split(Numbers::ToTrimmed(std::abs(value), static_cast<int>(fraction.size())), '.');
    // A value that rounds to nothing loses its minus: -0.001 with two decimals is 0, not -0.
    const bool negative = value < 0 && halves != std::vector<std::string>{"0"};
    std::string text =
        fmt::format("{:0>{}}", halves[0], std::max<ptrdiff_t>(1, std::ranges::count(whole, '0')));
    if (whole.find(',') != NotFound) text = Numbers::GroupThousands(text);
    std::string decimals = halves.size() > 1 ? halves[1] : "";
    // Trimmed decimals are filled up to the zeros that the picture asks for, so 1.5 under "0.00"
    // ends in 50.
    decimals.resize(std::max(decimals.size(), static_cast<size_t>(std::ranges::count(fraction, '0'))), '0');
    if (!decimals.empty()) text += Locale::LocalDecimal(".") + decimals;
    return fmt::format("{}{}{}{}", negative ? "-" : "", picture.substr(0, first), text, picture.substr(end));
}

std::string FormatNumber(float number, std::string_view format) {
    const double value = Numbers::RoundToDigits(number, FloatDigits);
    const std::string letter = Strings::ToUpper(format.substr(0, 1));
    if (letter != "F" && letter != "P" && letter != "N") return FormatByPicture(value, format);

    const int decimals = format.size() == 1 ? DefaultDecimals : Numbers::ParseInt(format.substr(1));
    if (letter == "P")
        return Locale::LocalDecimal(
                   Numbers::ToFixed(Numbers::RoundToDigits(value * 100, FloatDigits), decimals)) +
               '%';
    const std::string text = Locale::LocalDecimal(Numbers::ToFixed(value, decimals));
    return letter == "N" ? Numbers::GroupThousands(text) : text;
}

std::string FormatShare(float number, std::string_view code) {
    // With "%1:1000" the number 255 is divided by 1000 and shown under "P1" as 25.5%.
    if (code.find(':') == NotFound) return FormatNumber(number / 100, code);
    std::vector<std::string> pieces = Strings::Split(code, ':');
    std::erase(pieces, "");
    const int divisor = Numbers::ParseInt(At(pieces, 1));
    return FormatNumber(number / static_cast<float>(divisor), Strings::Replace(pieces[0], "%", "P"));
}

std::string_view FormatCodeOf(std::string_view rawString) {
    const size_t open = rawString.find('(');
    // When there is no opening bracket, `open` is npos and this search fails too, so one check
    // covers both.
    const size_t close = rawString.find(')', open);
    return close == NotFound ? std::string_view() : rawString.substr(open + 1, close - open - 1);
}

} // namespace

std::string ApplyFormatString(std::string_view rawString, std::string_view number) {
    std::string_view code = FormatCodeOf(rawString);
    if (code.empty()) {
        // The game data's texts stand as they are: only a number takes the language's decimal sign.
        if (!Numbers::TryParseDouble(number)) return std::string(number);
        return Locale::LocalDecimal(std::string(number));
    }
    switch (code.front()) {
    case 'T': return TimeFormatsUtil::DHMS(Numbers::ParseLong(number) / TimeFormatsUtil::MS, true);
    // Repeated letters count as one: "RR1" and "R1" both become "F1".
    case 'R':
        while (code.starts_with('R')) code.remove_prefix(1);
        return FormatNumber(Numbers::ParseFloat(number) / TimeFormatsUtil::MS, fmt::format("F{}", code));
    case '%': return FormatShare(Numbers::ParseFloat(number), code);
    // Shows one more than the number: 0.25 gives 1.25, with the locale's decimal sign.
    case 'M':
        return Locale::LocalDecimal(
            Numbers::ToText(Numbers::RoundToDigits(Numbers::ParseFloat(number) + 1, FloatDigits)));
    default: return FormatNumber(Numbers::ParseFloat(number), code);
    }
}

std::string RemoveFormat(std::string_view rawString) {
    return ReplacePlaceholders(rawString, '(', ')', [](std::string_view) { return std::string(); });
}

std::string ReplacePlaceholders(std::string_view text, char open, char close,
                                FunctionRef<std::string(std::string_view)> replacement) {
    std::string output;
    output.reserve(text.size());
    while (true) {
        const size_t start = text.find(open);
        const size_t end = text.find(close, start);
        // Each match runs from the first opening sign to the next closing one, so pairs do not
        // nest. Text with no full pair left is copied as it is, and replacements are not searched
        // again.
        if (end == NotFound) return output.append(text);
        output += text.substr(0, start);
        output += replacement(text.substr(start + 1, end - start - 1));
        text.remove_prefix(end + 1);
    }
}

} // namespace Saltwake::World::BaseParser
