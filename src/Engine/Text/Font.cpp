/*
 * Opens one font in two libraries: HarfBuzz chooses and places glyphs, FreeType draws them. Shape
 * returns glyph numbers with measures in ems, which hold for any size, and Rasterize turns such a
 * number into a coverage bitmap at a given size in pixels. The numbers agree because both
 * libraries read the same bytes. Rasterize sets the size on the font's one FreeType face, so calls
 * on the same font must not overlap although it is const.
 */
#include "Engine/Text/Font.h"

#include "Base/Numbers.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace Saltwake::Engine {

namespace {

uint32_t NextSerial() {
    static uint32_t last = 0;
    return ++last;
}

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return Numbers::RoundAwayFromZero(pixels * 64);
}

// Replaces the glyph with its outer border, grown by this many pixels on every side; the old one
// is freed, hence the reference. Without a stroker the glyph stays as it was.
void Widen(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int height = static_cast<int>(glyph.bitmap.rows);
    // FreeType's top is the height of the upper edge above the baseline, so a top of 10 and 12
    // rows put the lower edge at -2. The rows are then copied from the bottom up.
    GlyphBitmap bitmap{width, height, glyph.left, glyph.top - height, {}};
    for (int row = height; row-- > 0;) {
        // Rows lie pitch bytes apart, which can be more than the width, so the padding is left
        // out.
        const uint8_t* texels = glyph.bitmap.buffer + static_cast<ptrdiff_t>(row) * glyph.bitmap.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), texels, texels + width);
    }
    return bitmap;
}

} // namespace

/// Both libraries read the file's bytes in place, so those are declared first and freed last.
struct Font::Face {
    ~Face() {
        hb_font_destroy(Shaper);
        // This frees the library's faces too, so Outlines needs no call of its own.
        FT_Done_FreeType(Library);
    }

    std::string Bytes;
    FT_Library Library = nullptr;
    FT_Face Outlines = nullptr;
    hb_font_t* Shaper = nullptr;
    float EmsPerUnit = 0;
};

Font::Font(std::string bytes) : _face(std::make_unique<Face>()), _serial(NextSerial()) {
    Face& face = *_face;
    face.Bytes = std::move(bytes);
    if (FT_Init_FreeType(&face.Library) != 0 ||
        FT_New_Memory_Face(face.Library, reinterpret_cast<const FT_Byte*>(face.Bytes.data()),
                           static_cast<FT_Long>(face.Bytes.size()), 0, &face.Outlines) != 0 ||
        !FT_IS_SCALABLE(face.Outlines)) {
        throw FormatError("Not a scalable font");
    }
    face.EmsPerUnit = 1.0f / face.Outlines->units_per_EM;

    hb_blob_t* blob = hb_blob_create(face.Bytes.data(), static_cast<unsigned>(face.Bytes.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* tables = hb_face_create(blob, 0);
    // No scale is set, so the shaper answers in font units, which Shape relies on when it
    // multiplies by EmsPerUnit.
    face.Shaper = hb_font_create(tables);
    // The font holds on to the face and the face to the blob; these calls only give up the local
    // references.
    hb_face_destroy(tables);
    hb_blob_destroy(blob);

    if (FT_Load_Char(face.Outlines, 'H', FT_LOAD_NO_SCALE) == 0) {
        // Unscaled metrics are in font units: 1400 in a font of 2000 units per em give 0.7.
        _capHeight = static_cast<float>(face.Outlines->glyph->metrics.horiBearingY) * face.EmsPerUnit;
    }
}

Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text, int begin, int end) const {
    // Without ligatures every letter keeps a glyph of its own, for carets and typewriter effects.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                              HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = hb_buffer_create();
    // The whole text is passed along with the range, so that letters next to it can influence the
    // shaping, and clusters are indices into the whole text, not into the range.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(begin), end - begin);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_face->Shaper, buffer, &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    const auto toEms = [&](hb_position_t units) { return static_cast<float>(units) * _face->EmsPerUnit; };
    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {infos[i].codepoint, static_cast<int>(infos[i].cluster), toEms(places[i].x_advance),
                     toEms(places[i].x_offset), toEms(places[i].y_offset)};
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, GlyphRaster raster) const {
    // Light hinting fits heights to the pixel grid and leaves the widths as they were shaped.
    FT_Face outlines = _face->Outlines;
    FT_Glyph shape = nullptr;
    // At 72 dots per inch a point is a pixel, so the size can be given in pixels.
    if (FT_Set_Char_Size(outlines, 0, ToFixed(raster.Size), 72, 72) != 0 ||
        FT_Load_Glyph(outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(outlines->glyph, &shape) != 0) {
        return {};
    }
    // The stroker works on outlines, so this has to come before the glyph becomes a bitmap.
    if (raster.Outline > 0) Widen(_face->Library, shape, raster.Outline);

    FT_Vector shift{ToFixed(raster.Shift), 0};
    GlyphBitmap bitmap;
    // Success frees the outline and puts a bitmap glyph in its place, which makes the cast valid;
    // after a failure shape is still the outline. Either way one FT_Done_Glyph is due.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
    }
    FT_Done_Glyph(shape);
    return bitmap;
}

} // namespace Saltwake::Engine
