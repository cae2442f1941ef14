#include "Engine/Text/ShapedText.h"

#include "Base/Lists.h"

namespace Saltwake::Engine {

namespace {

/// Lets a text fit the width that was measured from it, whatever the rounding on the way.
constexpr float WidthTolerance = 0.005f;

int shapeCount = 0;

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

} // namespace

ShapedText::ShapedText(RichText text, const Font& regular, const Font& bold) : _source(std::move(text)) {
    ++shapeCount;
    const int count = CountOf(_source.Characters);
    for (int begin = 0, end = 0; begin < count; begin = end) {
        const bool isBold = _source.Emphases[begin].IsBold;
        while (end < count && _source.Emphases[end].IsBold == isBold) ++end;
        const auto run = (isBold ? bold : regular).Shape(_source.Characters, begin, end);
        _glyphs.insert(_glyphs.end(), run.begin(), run.end());
    }
    for (ShapedGlyph& glyph : _glyphs) {
        const char32_t character = _source.Characters[glyph.Character];
        if (character < U' ' && character != U'\t') glyph.Advance = 0;
    }
}

int ShapedText::ShapeCount() {
    return shapeCount;
}

bool ShapedText::IsBlank(const ShapedGlyph& glyph) const {
    return _source.Characters[glyph.Character] <= U' ';
}

std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const {
    std::vector<Line> lines;
    for (int begin = 0; begin < CountOf(_glyphs); begin = lines.back().End) {
        lines.push_back(TakeLine(begin, maxWidth + WidthTolerance));
    }
    return lines;
}

ShapedText::Line ShapedText::TakeLine(int begin, float maxWidth) const {
    const int count = CountOf(_glyphs);
    std::optional<Line> blankBreak;
    // After a hyphen of the word under way, for a word too long for a line of its own.
    std::optional<Line> hyphenBreak;
    float pen = 0;
    float width = 0;
    for (int i = begin; i < count; ++i) {
        const char32_t character = CharacterAt(i);
        if (character == U'\n') return {begin, i + 1, width};

        const bool isBlank = IsBlank(_glyphs[i]);
        pen += _glyphs[i].Advance;
        if (!isBlank && pen > maxWidth && i > begin) {
            // "Порт-Квамир" moves to the next line whole when it fits there.
            if (hyphenBreak && (!blankBreak || WordWidth(blankBreak->End) > maxWidth)) return *hyphenBreak;
            return blankBreak.value_or(Line{begin, i, width, true});
        }
        if (!isBlank) width = pen;

        // The blank in "12 500" and the sign of "-5" are parts of a number.
        const bool isBeforeDigit = i + 1 < count && IsDigit(CharacterAt(i + 1));
        const bool isInNumber = isBeforeDigit && (!isBlank || (i > begin && IsDigit(CharacterAt(i - 1))));
        if (isInNumber) continue;
        if (isBlank) {
            blankBreak = Line{begin, i + 1, width};
            hyphenBreak.reset();
        } else if (character == U'-') {
            hyphenBreak = Line{begin, i + 1, width};
        }
    }
    return {begin, count, width};
}

float ShapedText::WordWidth(int begin) const {
    float width = 0;
    for (int i = begin; i < CountOf(_glyphs) && !IsBlank(_glyphs[i]); ++i) width += _glyphs[i].Advance;
    return width;
}

} // namespace Saltwake::Engine
