#pragma once

#include "Base/Math.h"
#include "Engine/Text/Alignment.h"
#include "Engine/Text/ShapedText.h"

#include <optional>
#include <span>

namespace Saltwake::Engine {

class Texture;

/// Everything about a text's look but its colour. Lengths are in the units of its box.
struct TextFormat {
    Ref<Font> Regular;
    /// For `<b>`; the regular font when absent.
    Ref<Font> Bold;
    float Size = 20;
    /// A text that does not fit shrinks as far as this. 0 keeps the size.
    float MinSize = 0;
    /// From one baseline to the next, in sizes.
    float LineHeight = 1.3f;
    Alignment Align{0, 0.5f};
    bool Wraps = true;
    bool ReadsTags = true;
    float Outline = 0;
    Color OutlineColor = Color::Black();
    Vector2 Shadow;
    Color ShadowColor = Color::Black();

    bool operator==(const TextFormat&) const = default;
};

/// One rectangle of a drawn text, measured from the top-left corner of its box.
struct TextQuad {
    Texture* Page = nullptr;
    Bounds Area;
    Bounds Uv;
    /// Absent where the text's own colour applies.
    std::optional<Color> Tint;
    int Character = 0;

    Color ColorFor(Color text) const { return Tint ? Tint->WithAlpha(Tint->a * text.a) : text; }
};

/// A text set in a box. Shaping, line breaking and the making of quads each wait until something
/// asks, and are repeated only when what they depend on has changed. Points are measured from the
/// box's top-left corner, y up.
class TextBlock {
public:
    const std::string& Text() const { return _text; }
    const TextFormat& Format() const { return _format; }
    // These two tell whether anything changed.
    bool SetText(std::string_view text);
    bool SetFormat(const TextFormat& format);
    void SetBox(Vector2 size);

    /// Tags do not count.
    int CharacterCount();
    /// The width of the longest line when nothing wraps.
    float PreferredWidth();
    float PreferredHeight(float width);

    /// The size after shrinking.
    float FittedSize();
    int LineCount();
    /// It is too large for its box even at its smallest size.
    bool Overflows();

    std::optional<std::string> LinkAt(Vector2 point);
    /// The x of the gap before a character; past the last one, of the end.
    float CaretX(int character);
    /// The gap nearest to `x`, in a text of one line.
    int CaretAt(float x);

    /// Shadows, outlines and letters, in drawing order. They fall on whole pixels if the corner does.
    std::span<const TextQuad> Quads(float pixelsPerUnit);

    /// The density to ask `Quads` for when `resting` is magnified by an animation or a zoom. It
    /// moves in steps, so that not every frame draws the glyphs anew.
    static float SteppedDensity(float resting, float actual);

private:
    struct Layout {
        std::vector<ShapedText::Line> Lines;
        /// One for each glyph, on its baseline.
        std::vector<Vector2> Pens;
        float Size = 0;
        bool Fits = true;
    };

    const ShapedText& Shaped();
    const Layout& Arranged();
    std::vector<ShapedText::Line> BreakLines(float width, float size);
    Layout TrySize(float size);
    void PlaceGlyphs(Layout& layout);
    void AddLayer(Vector2 offset, float outline, std::optional<Color> color);
    const Font& BoldFont() const { return _format.Bold ? *_format.Bold : *_format.Regular; }

    std::string _text;
    TextFormat _format;
    Vector2 _box;
    std::optional<ShapedText> _shaped;
    std::optional<Layout> _layout;
    std::vector<TextQuad> _quads;
    /// 0 while the quads are out of date.
    float _quadDensity = 0;
    int _quadGeneration = 0;
};

} // namespace Saltwake::Engine
