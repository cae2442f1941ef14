/*
 * Turns doubles into integers, and numbers into text and back, with thin public functions over
 * shared templates. Integer conversions round first and then pass through TruncateTo, which
 * clamps. Parsing runs through TryParse, to which Parse adds only the exception. ToTrimmed builds
 * on ToFixed, which in turn formats and re-parses by way of RoundToDigits.
 */
#include "Base/Numbers.h"

#include "Base/Errors.h"
#include "Base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Saltwake::Numbers {
namespace {

template <class Integer>
Integer TruncateTo(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Casting NaN or an out-of-range double to an integer is undefined in C++, so those cases must
    // leave before the cast.
    if (std::isnan(value)) return 0;
    // As a double, the int64_t maximum rounds up to 2^63, which no longer fits, so equality has to
    // clamp too.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Floating>
std::string ShortestText(Floating value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return fmt::to_string(value);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Strings::Trim(text);
    // std::from_chars takes a minus but no plus. "+-5" keeps its plus and so fails instead of
    // reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number followed by anything else fails: "12px" stops at the "p", and "3.5" read as an
    // integer stops at the dot.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class Number>
Number Parse(std::string_view text, std::string_view kind) {
    if (const auto value = TryParse<Number>(text)) return *value;
    throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
}

} // namespace

int32_t Truncate(double value) {
    return TruncateTo<int32_t>(value);
}

int64_t TruncateToLong(double value) {
    return TruncateTo<int64_t>(value);
}

int32_t FloorToInt(double value) {
    return Truncate(std::floor(value));
}

int32_t CeilToInt(double value) {
    return Truncate(std::ceil(value));
}

int32_t RoundToEven(double value) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return Truncate(std::nearbyint(value));
}

int32_t RoundAwayFromZero(double value) {
    return Truncate(std::round(value));
}

std::string ToText(float value) {
    return ShortestText(value);
}

std::string ToText(double value) {
    return ShortestText(value);
}

std::string ToFixed(double value, int decimals) {
    if (!std::isfinite(value)) return ToText(value);
    // Cutting to 15 digits first lets 1.005, which is stored as 1.00499..., round as it was written.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(RoundToDigits(value * scale, 15)) / scale;
    // Comparing with 0 also catches negative zero, so -0.001 with 2 decimals gives "0.00", not
    // "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string ToTrimmed(double value, int maxDecimals) {
    std::string text = ToFixed(value, maxDecimals);
    // Without a point the zeros are significant, as in "10", or the text is "NaN" or an infinity.
    if (text.find('.') == std::string::npos) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

double RoundToDigits(double value, int significantDigits) {
    // The exponent form has one digit before the point: 1234.5 to 3 digits is "1.23e+03", read
    // back as 1230. If rounding up leaves the range of double, parsing fails and the value stays
    // as it was.
    return TryParseDouble(fmt::format("{:.{}e}", value, significantDigits - 1)).value_or(value);
}

std::string GroupThousands(std::string_view number, std::string_view separator) {
    std::string text(number);
    const size_t firstDigit = text.starts_with('-') ? 1 : 0;
    // Grouping starts at the end of the integer part and moves left, so insertions never shift the
    // places still to come: "1234567.5" starts at 7 and gets separators at 4 and 1.
    size_t position = std::min(text.find_first_not_of("0123456789", firstDigit), text.size());
    while (position > firstDigit + 3) text.insert(position -= 3, separator);
    return text;
}

std::optional<int32_t> TryParseInt(std::string_view text) {
    return TryParse<int32_t>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

std::optional<double> TryParseDouble(std::string_view text) {
    return TryParse<double>(text);
}

int32_t ParseInt(std::string_view text) {
    return Parse<int32_t>(text, "a 32-bit integer");
}

int64_t ParseLong(std::string_view text) {
    return Parse<int64_t>(text, "a 64-bit integer");
}

float ParseFloat(std::string_view text) {
    return Parse<float>(text, "a number");
}

double ParseDouble(std::string_view text) {
    return Parse<double>(text, "a number");
}

} // namespace Saltwake::Numbers
