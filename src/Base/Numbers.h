#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Conversions between numbers, and between numbers and text. None of them depends on the locale.
namespace Saltwake::Numbers {

// Toward zero. NaN gives 0, and a value out of range the nearest limit.
int32_t Truncate(double value);
int64_t TruncateToLong(double value);

// Checked like Truncate.
int32_t FloorToInt(double value);
int32_t CeilToInt(double value);
int32_t RoundToEven(double value);
int32_t RoundAwayFromZero(double value);

// 32-bit arithmetic that wraps around, as the server's does.
constexpr int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrappingMultiply(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

// The shortest text that reads back as the same number; also "NaN", "Infinity" and "-Infinity".
std::string ToText(float value);
std::string ToText(double value);

/// Exactly that many decimals, halves away from zero: ToFixed(2.345, 2) is "2.35".
std::string ToFixed(double value, int decimals);
/// Like ToFixed without trailing zeros: ToTrimmed(2.0, 1) is "2".
std::string ToTrimmed(double value, int maxDecimals);
/// Rounds to a number of significant digits; a float shown to the player keeps 7.
double RoundToDigits(double value, int significantDigits);
/// Separates the thousands of a number's text: "1234567.5" becomes "1 234 567.5".
std::string GroupThousands(std::string_view number, std::string_view separator = " ");

// The whole text must be the number, apart from blanks around it and a leading "+".
std::optional<int32_t> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// The same, throwing FormatError.
int32_t ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);

} // namespace Saltwake::Numbers
