/*
 * Wraps a cairo surface of premultiplied 32-bit texels, with loading, saving, measuring and
 * copying. The readers all go through `Row`, which takes the texels as one unbroken run. `Cropped`
 * is a `Place` into a new image, and `Load` ends with one so that loaded files have the same
 * format as drawn ones.
 */
#include "Baker/Pictures/Image.h"

#include "Baker/Core/BakeError.h"

#include <algorithm>
#include <cstring>

namespace Saltwake::Baker {

namespace {

void Check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) {
        throw BakeError("{}", cairo_status_to_string(status));
    }
}

} // namespace

// Cairo reports failure through the surface's status, not a null pointer. `_surface` already owns
// the surface when the check throws, so it is still released.
Image::Image(cairo_surface_t* surface) : _surface(surface, cairo_surface_destroy) {
    Check(cairo_surface_status(surface));
}

Image::Image(int width, int height) : Image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Image Image::Load(const Path& png) {
    const Image file =
        Within(png.string(), [&] { return Image(cairo_image_surface_create_from_png(png.c_str())); });
    // An opaque file loads with its alpha bytes undefined; the copy defines them.
    return file.Cropped({0, 0, file.Width(), file.Height()});
}

void Image::Save(const Path& png) const {
    Within(png.string(), [&] { Check(cairo_surface_write_to_png(Surface(), png.c_str())); });
}

int Image::Width() const {
    return cairo_image_surface_get_width(Surface());
}

int Image::Height() const {
    return cairo_image_surface_get_height(Surface());
}

Painter Image::Paint() const {
    return {cairo_create(Surface()), cairo_destroy};
}

// Rows of this format have no padding, so `Row(Height())` is the end of the texels, as `IsOpaque`
// uses it.
const uint32_t* Image::Row(int y) const {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(Surface())) + y * Width();
}

uint32_t Image::At(int x, int y) const {
    return Row(y)[x];
}

std::string_view Image::Bytes() const {
    return {reinterpret_cast<const char*>(Row(0)), sizeof(uint32_t) * Width() * Height()};
}

bool Image::IsOpaque() const {
    return std::all_of(Row(0), Row(Height()), [](uint32_t texel) { return texel >> 24 == 0xff; });
}

Area Image::VisibleArea() const {
    const int width = Width();
    const std::vector<uint32_t> blank(width);
    const auto isBlank = [&](const uint32_t* texels, int count) {
        return std::memcmp(texels, blank.data(), count * sizeof(uint32_t)) == 0;
    };

    int left = width, right = 0, top = Height(), bottom = 0;
    for (int y = 0; y < Height(); ++y) {
        const uint32_t* row = Row(y);
        if (isBlank(row, width)) {
            continue;
        }
        top = std::min(top, y);
        bottom = y + 1;
        // `left` is the length of the blank start common to the rows so far, and `right` is where
        // their blank end begins. In a row of 8 with texels 2 to 4 visible, `left` falls to 2 and
        // `right` rises to 5, a width of 3. An empty run counts as blank, which stops both loops.
        while (!isBlank(row, left)) {
            --left;
        }
        while (!isBlank(row + right, width - right)) {
            ++right;
        }
    }
    return bottom == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

// Parts of `area` outside the image stay clear, as a new surface starts out.
Image Image::Cropped(const Area& area) const {
    Image cropped(area.Width, area.Height);
    cropped.Place(*this, -area.X, -area.Y);
    return cropped;
}

// Replaces what is there, alpha included, instead of blending. The edge texels are repeated into
// the gutter: a 16 by 16 image at 10, 10 with a gutter of 2 covers 8 up to 28 each way, so the
// caller must leave that room.
void Image::Place(const Image& image, int x, int y, int gutter) {
    const Painter painter = Paint();
    cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(painter.get(), image.Surface(), x, y);
    cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
    cairo_rectangle(painter.get(), x - gutter, y - gutter, image.Width() + 2 * gutter,
                    image.Height() + 2 * gutter);
    cairo_fill(painter.get());
}

} // namespace Saltwake::Baker
