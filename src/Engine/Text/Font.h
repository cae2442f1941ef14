#pragma once

#include "Engine/Assets/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Saltwake::Engine {

/// One glyph of shaped text. Lengths are in ems, so that one shaping serves every size.
struct ShapedGlyph {
    uint32_t Id = 0;
    /// The index of the first character that it stands for.
    int Character = 0;
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
};

/// How a glyph is to be drawn, in pixels.
struct GlyphRaster {
    float Size = 0;
    /// The shape grows by this much all round.
    float Outline = 0;
    /// How far the pen stands to the right of a pixel's edge.
    float Shift = 0;
};

/// The coverage of one glyph, bottom row first, and where its lower-left corner lies from the pen.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Bottom = 0;
    std::vector<uint8_t> Coverage;
};

/// One typeface, loaded from a TrueType file and shared by every text that uses it.
class Font final : public Asset {
public:
    /// Throws FormatError when the bytes are no font.
    explicit Font(std::string bytes);
    ~Font() override;

    /// Never used for another font, even after this one is gone.
    uint32_t Serial() const { return _serial; }
    /// The height of a capital letter, in ems.
    float CapHeight() const { return _capHeight; }

    /// Shapes the characters from `begin` up to `end`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, int begin, int end) const;
    GlyphBitmap Rasterize(uint32_t glyph, GlyphRaster raster) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    uint32_t _serial;
    float _capHeight = 0.7f;
};

} // namespace Saltwake::Engine
