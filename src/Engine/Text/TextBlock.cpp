/*
 * Sets a text in a box in three cached stages: Shaped holds the glyphs in ems, Arranged the lines
 * and pen positions at the size that fits, and Quads the textured rectangles for one pixel
 * density. Setters only drop the stages that their change touches, and the next question rebuilds
 * them in order. A fresh layout puts the quads out of date by zeroing their density; a new atlas
 * generation does so too. RecentShapes, shared by all blocks, spares the shaping of short texts
 * that come again.
 */
#include "Engine/Text/TextBlock.h"

#include "Base/Lists.h"
#include "Base/Numbers.h"
#include "Engine/Text/GlyphAtlas.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

namespace Saltwake::Engine {

namespace {

// In ems.
constexpr float UnderlineDepth = 0.14f;
constexpr float UnderlineThickness = 0.06f;
constexpr float LinkDepth = 0.4f;

/// In the units of the box.
constexpr float FitTolerance = 0.5f;

/// The short texts shaped last, for those that come again and again: a hit's damage, a count, a
/// timer's seconds. A shaping depends on nothing but the text and the fonts, so a copy of one is as
/// good as the text shaped anew.
class RecentShapes {
public:
    ShapedText Shape(const std::string& text, bool readsTags, const Font& regular, const Font& bold) {
        const auto shape = [&] {
            return ShapedText(readsTags ? RichText::Parse(text) : RichText::Plain(text), regular, bold);
        };
        // A long text seldom comes again word for word, and would hold much memory.
        if (text.size() > LongestKept) return shape();

        // A font's serial is never another's, even after it is gone.
        const Key key{text, readsTags, regular.Serial(), bold.Serial()};
        // The entries are large and mostly out of the cache: their hashes and ages are looked at first.
        const std::size_t hash = std::hash<std::string>()(text) ^ (std::size_t{key.Regular} << 1) ^
                                 (std::size_t{key.Bold} << 17) ^ (readsTags ? 1 : 0);
        // Unused entries have age 0 and so count as oldest: the table fills up before a shape in
        // use is replaced.
        std::size_t oldest = 0;
        for (std::size_t index = 0; index < Size; ++index) {
            // Different texts can share a hash, so the whole key has the last word.
            if (_lastUses[index] != 0 && _hashes[index] == hash && _entries[index].From == key) {
                _lastUses[index] = ++_uses;
                return _entries[index].Shaped;
            }
            if (_lastUses[index] < _lastUses[oldest]) oldest = index;
        }
        // The shape is made before the entry is touched. Callers get a copy, which outlives the
        // entry's next reuse.
        _entries[oldest] = {key, shape()};
        _hashes[oldest] = hash;
        _lastUses[oldest] = ++_uses;
        return _entries[oldest].Shaped;
    }

private:
    static constexpr std::size_t Size = 64;
    /// In bytes.
    static constexpr std::size_t LongestKept = 48;

    struct Key {
        std::string Text;
        bool ReadsTags = false;
        std::uint32_t Regular = 0;
        std::uint32_t Bold = 0;

        bool operator==(const Key&) const = default;
    };
    struct Entry {
        Key From;
        ShapedText Shaped;
    };

    std::array<std::size_t, Size> _hashes{};
    /// 0 where an entry holds nothing yet.
    std::array<std::uint64_t, Size> _lastUses{};
    std::array<Entry, Size> _entries;
    std::uint64_t _uses = 0;
};

} // namespace

bool TextBlock::SetText(std::string_view text) {
    if (text == _text) return false;
    _text = text;
    _shaped.reset();
    _layout.reset();
    return true;
}

bool TextBlock::SetFormat(const TextFormat& format) {
    if (format == _format) return false;
    // Only the fonts and the reading of tags affect shaping. Any other change, even of a colour,
    // still drops the layout, because that is what gets the quads remade.
    if (format.Regular != _format.Regular || format.Bold != _format.Bold ||
        format.ReadsTags != _format.ReadsTags) {
        _shaped.reset();
    }
    _format = format;
    _layout.reset();
    return true;
}

void TextBlock::SetBox(Vector2 size) {
    // Stores the new size in any case, and drops the layout only if the old one differed.
    if (std::exchange(_box, size) != size) _layout.reset();
}

const ShapedText& TextBlock::Shaped() {
    // Texts, like the glyph atlas, live on the main thread.
    static RecentShapes recent;
    // The regular font must be set by now, as it is dereferenced here.
    if (!_shaped) _shaped = recent.Shape(_text, _format.ReadsTags, *_format.Regular, BoldFont());
    return *_shaped;
}

std::vector<ShapedText::Line> TextBlock::BreakLines(float width, float size) {
    // Shapes are measured in ems, so a width of 200 at size 20 allows 10 ems. An infinite width
    // leaves only the breaks at line ends.
    return Shaped().BreakLines(_format.Wraps ? width / size : Math::Infinity);
}

int TextBlock::CharacterCount() {
    return CountOf(Shaped().Source().Characters);
}

float TextBlock::PreferredWidth() {
    float widest = 0;
    for (const auto& line : Shaped().BreakLines(Math::Infinity)) widest = std::max(widest, line.Width);
    // Rounded up, so that a box of this width holds the line: 7.23 ems at size 20 are 144.6 and
    // give 145.
    return std::ceil(widest * _format.Size);
}

float TextBlock::PreferredHeight(float width) {
    // Measures at the full size, not the shrunken one. An empty text has no lines and gives 0.
    const auto lineCount = static_cast<float>(BreakLines(width, _format.Size).size());
    return std::ceil(lineCount * _format.Size * _format.LineHeight);
}

float TextBlock::FittedSize() {
    return Arranged().Size;
}

int TextBlock::LineCount() {
    return CountOf(Arranged().Lines);
}

bool TextBlock::Overflows() {
    return !Arranged().Fits;
}

const TextBlock::Layout& TextBlock::Arranged() {
    if (_layout) return *_layout;

    Layout layout = TrySize(_format.Size);
    // Goes down by one unit at a time and ends exactly on the minimum: from 20 with a minimum of
    // 17.5 it tries 20, 19, 18 and 17.5. If none fits, the last layout stays, with Fits false.
    while (!layout.Fits && _format.MinSize > 0 && layout.Size > _format.MinSize) {
        layout = TrySize(std::max(_format.MinSize, layout.Size - 1));
    }
    // Reads `_shaped` directly, which TrySize has filled by way of BreakLines.
    PlaceGlyphs(layout);
    _quadDensity = 0;
    return _layout.emplace(std::move(layout));
}

TextBlock::Layout TextBlock::TrySize(float size) {
    Layout layout{.Lines = BreakLines(_box.x, size), .Size = size};
    if (layout.Lines.empty()) return layout;

    // The leading above the first line and below the last one may stick out.
    const float height = size * (1 + _format.LineHeight * static_cast<float>(layout.Lines.size() - 1));
    // A split word counts as not fitting, so the text shrinks before a word is cut. Three lines at
    // size 20 and line height 1.3 need 72 here, not the 78 of three full lines.
    layout.Fits = height <= _box.y + FitTolerance && std::ranges::all_of(layout.Lines, [&](const auto& line) {
                      return !line.SplitsWord && line.Width * size <= _box.x + FitTolerance;
                  });
    return layout;
}

void TextBlock::PlaceGlyphs(Layout& layout) {
    // Capitals are centred in their line, which is what the eye takes for the middle of a label.
    const float lineHeight = layout.Size * _format.LineHeight;
    const float top = (_box.y - lineHeight * static_cast<float>(layout.Lines.size())) * _format.Align.Y;
    // In a box 40 high, one line at size 20 with line height 1.3 and capitals of 0.7 has its top
    // at 7 and its baseline at -27. The capitals then reach from -27 to -13, around the box's
    // middle at -20.
    float baseline = -(top + (lineHeight + _format.Regular->CapHeight() * layout.Size) / 2);
    for (const ShapedText::Line& line : layout.Lines) {
        float pen = (_box.x - line.Width * layout.Size) * _format.Align.X;
        for (int i = line.Begin; i < line.End; ++i) {
            // Lines follow each other without gaps, blanks included, so a pen's index is also its
            // glyph's index. The other methods rely on this.
            layout.Pens.emplace_back(pen, baseline);
            pen += _shaped->Glyphs()[i].Advance * layout.Size;
        }
        baseline -= lineHeight;
    }
}

std::optional<std::string> TextBlock::LinkAt(Vector2 point) {
    const Layout& layout = Arranged();
    for (size_t i = 0; i < layout.Pens.size(); ++i) {
        const ShapedGlyph& glyph = _shaped->Glyphs()[i];
        const int link = _shaped->EmphasisOf(glyph).Link;
        // As high as the line spacing, so the areas of neighbouring lines meet and no strip
        // between them misses a link.
        const Bounds area = Bounds::FromCorner(layout.Pens[i] - Vector2(0, LinkDepth * layout.Size),
                                               Vector2(glyph.Advance, _format.LineHeight) * layout.Size);
        if (link >= 0 && area.Contains(point)) return _shaped->Source().Links[link];
    }
    return std::nullopt;
}

float TextBlock::CaretX(int character) {
    const Layout& layout = Arranged();
    const auto& glyphs = _shaped->Glyphs();
    if (glyphs.empty()) return _box.x * _format.Align.X;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // A character inside a glyph that stands for several has no pen of its own and gets that
        // of the next glyph.
        if (glyphs[i].Character >= character) return layout.Pens[i].x;
    }
    return layout.Pens.back().x + glyphs.back().Advance * layout.Size;
}

int TextBlock::CaretAt(float x) {
    const Layout& layout = Arranged();
    for (size_t i = 0; i < layout.Pens.size(); ++i) {
        const ShapedGlyph& glyph = _shaped->Glyphs()[i];
        // The left half of a glyph means the gap before it; the right half falls through to the
        // next one. With pens at 0 and 10 and advances of 10, an x of 6 gives the second glyph's
        // character.
        if (x < layout.Pens[i].x + glyph.Advance * layout.Size / 2) return glyph.Character;
    }
    return CharacterCount();
}

std::span<const TextQuad> TextBlock::Quads(float pixelsPerUnit) {
    // Written as a negation so that NaN is turned away as well.
    if (_text.empty() || !(pixelsPerUnit > 0)) return {};
    // Must come before the comparison below, since a new layout resets `_quadDensity`.
    Arranged();
    const int generation = GlyphAtlas::Instance().Generation();
    if (pixelsPerUnit == _quadDensity && generation == _quadGeneration) return _quads;

    _quads.clear();
    _quadDensity = pixelsPerUnit;
    _quadGeneration = generation;
    // Later layers cover earlier ones. The shadow takes the outline's thickness, so it matches the
    // outlined shape.
    if (_format.Shadow != Vector2()) AddLayer(_format.Shadow, _format.Outline, _format.ShadowColor);
    if (_format.Outline > 0) AddLayer({}, _format.Outline, _format.OutlineColor);
    AddLayer({}, 0, std::nullopt);
    return _quads;
}

void TextBlock::AddLayer(Vector2 offset, float outline, std::optional<Color> color) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    const float size = _layout->Size * _quadDensity;
    // In whole pixels, so a shifted layer keeps the pen phases of the letters and stays as sharp.
    const Vector2 shift = glm::round(offset * _quadDensity);
    for (size_t i = 0; i < _layout->Pens.size(); ++i) {
        const ShapedGlyph& glyph = _shaped->Glyphs()[i];
        const Emphasis& emphasis = _shaped->EmphasisOf(glyph);
        const auto add = [&](const GlyphImage& image, Vector2 origin) {
            const Bounds area{(image.Area.min + origin + shift) / _quadDensity,
                              (image.Area.max + origin + shift) / _quadDensity};
            if (image.Page) {
                // The layer's colour, if given, overrides tints from tags, so a shadow under
                // coloured words stays one colour.
                _quads.push_back(
                    {image.Page, area, image.Uv, color ? color : emphasis.Tint, glyph.Character});
            }
        };

        const Vector2 pen = _layout->Pens[i] * _quadDensity + Vector2(glyph.OffsetX, glyph.OffsetY) * size;
        // Images are placed on whole pixels, and the rest of x goes into the phase: a pen at 12.7
        // gives origin 12 and phase 2, a glyph drawn two thirds of a pixel to the right. The
        // height has no phase and is rounded.
        const Vector2 origin{std::floor(pen.x), std::round(pen.y)};
        if (!_shaped->IsBlank(glyph)) {
            const int phase = Numbers::Truncate((pen.x - origin.x) * GlyphAtlas::PenPhases);
            const Font& font = emphasis.IsBold ? BoldFont() : *_format.Regular;
            add(atlas.Find(font, glyph.Id, size, outline * _quadDensity, phase), origin);
        }

        const bool continuesLine =
            i + 1 < _layout->Pens.size() && _layout->Pens[i + 1].y == _layout->Pens[i].y;
        // Blanks between words are underlined, but not the one that ends a line.
        if (emphasis.IsUnderlined && (continuesLine || !_shaped->IsBlank(glyph))) {
            GlyphImage stroke = atlas.Solid();
            // Ends on the pixel where the next pen falls, so that strokes of glyphs without
            // offsets join with neither gap nor overlap: from 12.7 with an advance of 8.5 pixels
            // it covers 12 to 21.
            stroke.Area = Bounds::FromCorner({0, -std::round(size * (UnderlineDepth + UnderlineThickness))},
                                             {std::floor(pen.x + glyph.Advance * size) - origin.x,
                                              std::ceil(size * UnderlineThickness - 0.25f)});
            add(stroke, origin);
        }
    }
}

float TextBlock::SteppedDensity(float resting, float actual) {
    constexpr float StepsPerDoubling = 2;
    constexpr float Slack = 0.3f;
    // What nothing magnifies, nearly every text of a frame, is drawn at its resting density.
    if (actual == resting) return resting;
    // Rounds up to steps of about 1.41 times, yet lets glyphs be stretched a little before taking
    // the next: 1.1 times stays at the resting density, 1.5 times takes one step and 2 times takes
    // two.
    const float steps = std::ceil(std::log2(actual / resting) * StepsPerDoubling - Slack);
    // Four steps either way keep the result between a quarter of the resting density and four
    // times it.
    return resting * std::exp2(Math::Clamp(steps, -4.0f, 4.0f) / StepsPerDoubling);
}

} // namespace Saltwake::Engine
