/*
 * Draws a glyph into a texture page the first time it is asked for and hands out its place from
 * then on. Find packs what tells images apart into one key; on a miss Store gets room from Reserve
 * and writes the font's pixels there. Images hold bare pointers to textures that _pages keeps
 * alive, so Clear drops both together and raises the generation, by which holders can tell that
 * their copies are stale.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Base/Numbers.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Render/Texture.h"

namespace Saltwake::Engine {

namespace {

constexpr int PageSize = 1024;
constexpr int SparePages = 2;
constexpr int ShelfStep = 4;
/// Sizes are told apart in quarters of a pixel.
constexpr float SizeSteps = 4;

uint64_t ToSteps(float pixels, int limit) {
    return static_cast<uint64_t>(Math::Clamp(Numbers::RoundAwayFromZero(pixels * SizeSteps), 0, limit));
}

} // namespace

GlyphAtlas::GlyphAtlas() : _pageLimit(SparePages) {
    Assets::RegisterKind(".ttf",
                         [](const AssetFile& file) -> Ref<Asset> { return New<Font>(file.ReadText()); });
}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphImage& GlyphAtlas::Find(const Font& font, uint32_t glyph, float size, float outline,
                                   int penPhase) {
    const uint64_t sizeSteps = ToSteps(size, 0xFFF);
    const uint64_t outlineSteps = ToSteps(outline, 0xFF);
    // The clamps above keep the size within 12 bits and the outline within 8, so that neither runs
    // into the field beside it.
    const uint64_t key = uint64_t{font.Serial()} << 40 | uint64_t{glyph & 0xFFFF} << 24 | sizeSteps << 12 |
                         outlineSteps << 4 | static_cast<uint64_t>(penPhase);
    const auto [entry, isNew] = _images.try_emplace(key);
    if (isNew) {
        // Drawn at the stepped size, so that the image depends on the key alone: 13.1 pixels
        // become 52 steps, which is 13.0. A glyph without coverage is kept too, with a null page,
        // and is not rasterized again.
        entry->second = Store(font.Rasterize(glyph, {static_cast<float>(sizeSteps) / SizeSteps,
                                                     static_cast<float>(outlineSteps) / SizeSteps,
                                                     static_cast<float>(penPhase) / PenPhases}));
    }
    return entry->second;
}

GlyphImage GlyphAtlas::Solid() {
    if (!_solid.Page) {
        _solid = Store({.Width = 3, .Height = 3, .Coverage = std::vector<uint8_t>(9, 0xFF)});
        // Shrunk to the centre point, so that however far the image is stretched, it samples full
        // coverage and not the empty border.
        _solid.Uv = {_solid.Uv.Center(), _solid.Uv.Center()};
    }
    return _solid;
}

GlyphImage GlyphAtlas::Store(const GlyphBitmap& bitmap) {
    // An empty texel all round belongs to the image, so that its edges stay smooth when it is turned.
    const Vector2Int size{bitmap.Width + 2, bitmap.Height + 2};
    if (bitmap.Coverage.empty() || size.x > PageSize || size.y > PageSize) return {};

    // Must come before the write, as it may add the page that `_pages.back()` then names.
    const Vector2Int corner = Reserve(size.x, size.y);
    _pages.back()->Write(corner.x + 1, corner.y + 1, bitmap.Width, bitmap.Height, bitmap.Coverage);
    return {_pages.back(),
            Bounds::FromCorner(Vector2(corner) / float{PageSize}, Vector2(size) / float{PageSize}),
            Bounds::FromCorner(Vector2(bitmap.Left - 1, bitmap.Bottom - 1), size)};
}

Vector2Int GlyphAtlas::Reserve(int width, int height) {
    // Rounding up lets near heights share a shelf: 13 and 15 both become 16.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height != height || shelf.Filled + width > PageSize) continue;
        shelf.Filled += width;
        return {shelf.Filled - width, shelf.Bottom};
    }

    // Without a shelf this starts at the page's upper edge, so that nothing fits and the first
    // page is made.
    int bottom = _shelves.empty() ? PageSize : _shelves.back().Bottom + _shelves.back().Height;
    if (bottom + height > PageSize) {
        _pages.push_back(New<Texture>(PageSize, PageSize, TextureFormat::Coverage));
        _shelves.clear();
        bottom = 0;
    }
    _shelves.push_back({bottom, height, width});
    return {0, bottom};
}

void GlyphAtlas::OnFrameEnd() {
    // Runs at the first frame end after a clear: if that frame needed 3 pages, the limit becomes
    // 4, and the same need does not clear the atlas again.
    if (std::exchange(_wasCleared, false)) _pageLimit = std::max(SparePages, PageCount() + 1);
    if (PageCount() > _pageLimit) Clear();
}

void GlyphAtlas::Clear() {
    _images.clear();
    _pages.clear();
    _shelves.clear();
    _solid = {};
    ++_generation;
    _wasCleared = true;
}

} // namespace Saltwake::Engine
