#include "Baker/Pictures/SpriteSource.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Core/Words.h"

#include <glm/common.hpp>
#include <librsvg/rsvg.h>

namespace Saltwake::Baker {

namespace {

/// Filters work texel by texel and leave steps on the edges that they make, so a drawing with
/// filters is drawn this many times larger and then reduced.
constexpr int FilterOversampling = 2;

/// A trimmed sprite is first drawn this many times smaller, to find the part worth drawing. The
/// cost of a filter grows with the canvas, and a figure fills only a small part of its own.
constexpr int ProbeReduction = 4;

/// Draws `area` of the sprite's picture of `size` texels, `zoom` times larger.
Image Rasterise(const SpriteSource& sprite, glm::ivec2 size, const Area& area, float zoom) {
    const glm::vec2 texel = sprite.Size / glm::vec2(size);
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none" color-interpolation-filters="sRGB">{}</svg>)",
        sprite.Corner.x + area.X * texel.x, sprite.Corner.y + area.Y * texel.y, area.Width * texel.x,
        area.Height * texel.y, sprite.Markup);

    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, area.Width * zoom, area.Height * zoom};
    Image image(std::ceil(viewport.width), std::ceil(viewport.height));
    if (!svg || !rsvg_handle_render_document(svg.get(), image.Paint().get(), &viewport, &error)) {
        throw BakeError("{}", error->message);
    }
    return image;
}

/// `area`, grown by `margin` but not beyond `size`.
Area Grown(const Area& area, int margin, glm::ivec2 size) {
    const int left = std::max(area.X - margin, 0);
    const int top = std::max(area.Y - margin, 0);
    return {left, top, std::min(area.X + area.Width + margin, size.x) - left,
            std::min(area.Y + area.Height + margin, size.y) - top};
}

Area Probe(const SpriteSource& sprite, glm::ivec2 size) {
    const Area seen = Rasterise(sprite, size, {0, 0, size.x, size.y}, 1.0f / ProbeReduction).VisibleArea();
    return Grown({seen.X * ProbeReduction, seen.Y * ProbeReduction, seen.Width * ProbeReduction,
                  seen.Height * ProbeReduction},
                 ProbeReduction, size);
}

Image DrawArea(const SpriteSource& sprite, glm::ivec2 size, const Area& area, float zoom) {
    const Image large = Rasterise(sprite, size, area, zoom);
    Image image(area.Width, area.Height);
    const Painter painter = image.Paint();
    cairo_scale(painter.get(), 1 / zoom, 1 / zoom);
    cairo_set_source_surface(painter.get(), large.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(painter.get()), CAIRO_FILTER_BILINEAR);
    cairo_paint(painter.get());
    return image;
}

Picture Draw(const SpriteSource& sprite) {
    const glm::ivec2 size = glm::max(glm::round(sprite.Size * sprite.Density), 1.0f);
    const bool hasFilters = sprite.Markup.find("<filter") != std::string::npos;
    const Area area = sprite.Trim && hasFilters ? Probe(sprite, size) : Area{0, 0, size.x, size.y};
    const Image image = DrawArea(sprite, size, area, hasFilters ? FilterOversampling : 1);
    if (!sprite.Trim) {
        return {image};
    }
    // One clear texel stays all round, for the edge to fade into when the texture is filtered.
    const Area kept = Grown(image.VisibleArea(), 1, {area.Width, area.Height});
    return {image.Cropped(kept), {area.X + kept.X, area.Y + kept.Y}};
}

Picture DrawSprite(const SpriteSource& sprite, const Cache& cache) {
    const Path folder = cache.Fetch(sprite.PictureRecipe(), [&](const Path& fresh) {
        const Picture picture = Draw(sprite);
        picture.Texels.Save(fresh / "picture.png");
        WriteFile(fresh / "corner", fmt::format("{} {}", picture.Corner.x, picture.Corner.y));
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
