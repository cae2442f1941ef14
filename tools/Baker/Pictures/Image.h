#pragma once

#include "Baker/Core/Files.h"

#include <cairo.h>

#include <memory>

namespace Saltwake::Baker {

/// A rectangle of texels, from the top left.
struct Area {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Premultiplied RGBA texels in memory. Copies share them.
class Image {
public:
    /// A transparent image.
    Image(int width = 1, int height = 1);

    static Image Load(const Path& png);
    void Save(const Path& png) const;

    int Width() const;
    int Height() const;
    cairo_surface_t* Surface() const { return _surface.get(); }
    Painter Paint() const;

    /// The texel as 0xAARRGGBB.
    uint32_t At(int x, int y) const;
    std::string_view Bytes() const;
    bool IsOpaque() const;

    /// The least area that holds everything visible; of no size if nothing is.
    Area VisibleArea() const;
    Image Cropped(const Area& area) const;

    /// Copies `image` to (x, y) and repeats its edge texels for `gutter` texels around it.
    void Place(const Image& image, int x, int y, int gutter = 0);

private:
    explicit Image(cairo_surface_t* surface);
    const uint32_t* Row(int y) const;

    std::shared_ptr<cairo_surface_t> _surface;
};

} // namespace Saltwake::Baker
