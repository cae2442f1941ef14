#pragma once

#include "Base/Math.h"
#include "Engine/Module.h"
#include "Engine/Text/Font.h"

#include <unordered_map>

namespace Saltwake::Engine {

class Texture;

/// Where a drawn glyph is kept, and the pixels that it covers around the pen.
struct GlyphImage {
    /// Null for a glyph that leaves no mark.
    Texture* Page = nullptr;
    Bounds Uv;
    Bounds Area;
};

/// Keeps each glyph at the very size at which it is shown, which is what makes text sharp at any
/// scale. Once it has grown too large it starts afresh, between two frames.
class GlyphAtlas final : public ModuleOf<GlyphAtlas> {
public:
    /// The pen stands at one of this many places within a pixel.
    static constexpr int PenPhases = 3;

    GlyphAtlas();
    ~GlyphAtlas() override;

    /// `size` and `outline` are in pixels.
    const GlyphImage& Find(const Font& font, uint32_t glyph, float size, float outline, int penPhase);
    /// A fully covered texel, for underlines.
    GlyphImage Solid();

    /// Images that were handed out under another generation are gone.
    int Generation() const { return _generation; }
    int PageCount() const { return static_cast<int>(_pages.size()); }

    void OnFrameEnd() override;

private:
    /// A row of the newest page, filled from the left with glyphs of about one height.
    struct Shelf {
        int Bottom = 0;
        int Height = 0;
        int Filled = 0;
    };

    GlyphImage Store(const GlyphBitmap& bitmap);
    Vector2Int Reserve(int width, int height);
    void Clear();

    std::unordered_map<uint64_t, GlyphImage> _images;
    std::vector<Ref<Texture>> _pages;
    std::vector<Shelf> _shelves;
    GlyphImage _solid;
    int _generation = 0;
    /// What the screen still needed right after the last fresh start is not worth another one.
    int _pageLimit;
    bool _wasCleared = false;
};

} // namespace Saltwake::Engine
