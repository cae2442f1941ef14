/*
 * Converts colours to and from hexadecimal text. Parsing accepts the whole text or nothing, and
 * formatting goes through `ToByte`, which limits each channel to a byte.
 */
#include "Base/Color.h"

#include "Base/Errors.h"
#include "Base/Math.h"
#include "Base/Numbers.h"

#include <charconv>
#include <fmt/format.h>

namespace Saltwake {
namespace {

// Glows are cut off: 1.5 gives 255, and 0.5 gives 127.5, rounded to 128.
int ToByte(float channel) {
    return Numbers::RoundAwayFromZero(Math::Clamp01(channel) * 255);
}

} // namespace

std::optional<Color> Color::TryParse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const size_t width = text.size() > 4 ? 2 : 1;
    // Alpha starts at 255, so the forms without it are opaque.
    uint8_t channels[] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / width; ++i) {
        const char* digits = text.data() + i * width;
        // Stopping early means a character that is no hex digit, as in "1G".
        if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width)
            return std::nullopt;
        // Doubles the digit: "8" becomes 0x88, or 136.
        if (width == 1) channels[i] *= 0x11;
    }
    return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

Color Color::Parse(std::string_view text) {
    if (const std::optional<Color> color = TryParse(text)) return *color;
    throw FormatError(fmt::format("\"{}\" is not a colour", text));
}

std::string Color::ToHexRgb() const {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const {
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

} // namespace Saltwake
