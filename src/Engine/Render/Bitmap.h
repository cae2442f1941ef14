#pragma once

#include "Base/Color.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Saltwake::Engine {

/// A colour as textures and vertices store it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        return {Quantize(color.r), Quantize(color.g), Quantize(color.b), Quantize(color.a)};
    }
    /// The form that vertices and textures take: red, green and blue scaled by alpha.
    static Pixel Premultiplied(Color color) {
        const float alpha = color.a < 1 ? color.a : 1;
        return From({color.r * alpha, color.g * alpha, color.b * alpha, alpha});
    }
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Pixel&) const = default;

private:
    static std::uint8_t Quantize(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>((channel < 1 ? channel : 1) * 255 + 0.5f) : 0;
    }
};

/// A picture in main memory, with straight alpha and row 0 at the bottom.
class Bitmap {
public:
    static constexpr int MaxSide = 8192;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// Throws when the bytes are not a whole PNG picture.
    static Bitmap DecodePng(std::string_view bytes);
    /// The width and height that a PNG picture's header gives. Throws when it is not a PNG picture, is cut
    /// short, or is larger than a bitmap can be. Damage within its data shows only when it is decoded.
    static std::pair<int, int> PngSize(std::string_view bytes);
    /// A PNG picture as textures hold it: premultiplied RGBA bytes, tightly packed, row 0 at the bottom.
    /// Safe on any thread.
    static std::vector<std::uint8_t> DecodePremultipliedPng(std::string_view bytes);
    /// The same in the form of `ClearRuns::Squeeze`, made from the decoder's rows: no other copy of the
    /// whole picture is made on the way. Safe on any thread.
    static std::vector<std::uint8_t> DecodeSqueezedPng(std::string_view bytes);
    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _pixels.empty(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    /// Throws outside the picture.
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    Pixel At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

private:
    std::size_t IndexOf(int x, int y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Saltwake::Engine
