#pragma once

#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"

#include <vector>

namespace Saltwake::Engine {

/// A text as a run of glyphs, measured in ems: shaped once, it can be broken into lines for any
/// width and size.
class ShapedText {
public:
    /// The glyphs from `Begin` up to `End`. Blanks at the end belong to it but add no width.
    struct Line {
        int Begin = 0;
        int End = 0;
        float Width = 0;
        /// It ends inside a word that is longer than a line.
        bool SplitsWord = false;
    };

    ShapedText() = default;
    ShapedText(RichText text, const Font& regular, const Font& bold);

    /// How many texts this process has shaped.
    static int ShapeCount();

    const RichText& Source() const { return _source; }
    const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }
    const Emphasis& EmphasisOf(const ShapedGlyph& glyph) const { return _source.Emphases[glyph.Character]; }
    bool IsBlank(const ShapedGlyph& glyph) const;

    /// Breaks at line ends and after blanks; after a hyphen only where the hyphenated word would not fit a
    /// line of its own; and as a last resort inside a word.
    std::vector<Line> BreakLines(float maxWidth) const;

private:
    Line TakeLine(int begin, float maxWidth) const;
    /// Of the word that starts at the glyph, up to the next blank or line end.
    float WordWidth(int begin) const;
    char32_t CharacterAt(int glyph) const { return _source.Characters[_glyphs[glyph].Character]; }

    RichText _source;
    std::vector<ShapedGlyph> _glyphs;
};

} // namespace Saltwake::Engine
