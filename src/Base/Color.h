#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Saltwake {

/// A colour whose alpha is not premultiplied. Channels run from 0 to 1, and beyond for glows.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
                static_cast<float>(a) / 255};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> TryParse(std::string_view text);
    /// The same, throwing FormatError.
    static Color Parse(std::string_view text);

    /// "RRGGBB", without the "#".
    std::string ToHexRgb() const;
    /// "RRGGBBAA", without the "#".
    std::string ToHexRgba() const;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const {
        return {r + other.r, g + other.g, b + other.b, a + other.a};
    }
    constexpr Color operator-(Color other) const {
        return {r - other.r, g - other.g, b - other.b, a - other.a};
    }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

} // namespace Saltwake
