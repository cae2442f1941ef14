#include "Baker/Pictures/SpriteSource.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Core/Words.h"

#include <librsvg/rsvg.h>

#include <cmath>

namespace Saltwake::Baker {

namespace {

/// Filters work texel by texel and leave steps on the edges that they make, so a drawing with
/// filters is drawn this many times larger and then reduced.
constexpr int FilterOversampling = 2;

Image Rasterise(const SpriteSource& sprite, int width, int height) {
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none" color-interpolation-filters="sRGB">{}</svg>)",
        sprite.Corner.x, sprite.Corner.y, sprite.Size.x, sprite.Size.y, sprite.Markup);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    Image image(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), image.Paint().get(), &viewport, &error)) {
        throw BakeError("{}", error->message);
    }
    return image;
}

Image DrawWhole(const SpriteSource& sprite) {
    const int width = std::max(1L, std::lround(sprite.Size.x * sprite.Density));
    const int height = std::max(1L, std::lround(sprite.Size.y * sprite.Density));
    if (sprite.Markup.find("<filter") == std::string::npos) {
        return Rasterise(sprite, width, height);
    }
    const Image large = Rasterise(sprite, width * FilterOversampling, height * FilterOversampling);
    Image image(width, height);
    const Painter painter = image.Paint();
    cairo_scale(painter.get(), 1.0 / FilterOversampling, 1.0 / FilterOversampling);
    cairo_set_source_surface(painter.get(), large.Surface(), 0, 0);
    cairo_paint(painter.get());
    return image;
}

/// What is visible and a clear texel around it, into which the edge can fade when it is filtered.
Area TrimmedArea(const Image& image) {
    const Area visible = image.VisibleArea();
    const int left = std::max(visible.X - 1, 0);
    const int top = std::max(visible.Y - 1, 0);
    return {left, top, std::min(visible.X + visible.Width + 1, image.Width()) - left,
            std::min(visible.Y + visible.Height + 1, image.Height()) - top};
}

Picture DrawSprite(const SpriteSource& sprite, const Cache& cache) {
    const Path folder = cache.Fetch(sprite.PictureRecipe(), [&](const Path& fresh) {
        const Image whole = DrawWhole(sprite);
        const Area kept = sprite.Trim ? TrimmedArea(whole) : Area{0, 0, whole.Width(), whole.Height()};
        whole.Cropped(kept).Save(fresh / "picture.png");
        WriteFile(fresh / "corner", fmt::format("{} {}", kept.X, kept.Y));
    });
    const std::vector<float> corner = ParseNumbers(ReadFile(folder / "corner"), 2);
    return {Image::Load(folder / "picture.png"), {corner[0], corner[1]}};
}

} // namespace

std::string SpriteSource::PictureRecipe() const {
    return fmt::format("picture {} {} {} {} {} {} {} {}", LIBRSVG_VERSION, Corner.x, Corner.y, Size.x, Size.y,
                       Density, Trim, Markup);
}

std::vector<Picture> DrawSprites(const std::vector<SpriteSource>& sprites, const Cache& cache) {
    std::vector<Picture> pictures(sprites.size());
    ParallelFor(sprites.size(), [&](size_t index) {
        pictures[index] = Within(sprites[index].Name, [&] { return DrawSprite(sprites[index], cache); });
    });
    return pictures;
}

} // namespace Saltwake::Baker
