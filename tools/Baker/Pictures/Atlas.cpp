#include "Baker/Pictures/Atlas.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/JsonText.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Pictures/Packer.h"

#include <unordered_map>

namespace Saltwake::Baker {

namespace {

/// The largest texture that every OpenGL ES 3.0 device takes.
constexpr int PageLimit = 2048;
constexpr int Gutter = 2;

std::string PageName(const std::string& atlas, size_t page) {
    return fmt::format("{}-{}.png", atlas, page);
}

/// The sprite's index entry without its place on the page. `corner` is what trimming took away.
std::string DescribeGeometry(const SpriteSource& sprite, glm::vec2 corner) {
    const auto texels = [&](glm::vec2 point) {
        point = (point - sprite.Corner) * sprite.Density - corner;
        return fmt::format("[{:.5g}, {:.5g}]", point.x, point.y);
    };
    std::string text = fmt::format(R"("pivot": {}, "pixelsPerUnit": {}, "density": {})", texels(sprite.Pivot),
                                   sprite.WorldUnit * sprite.Density, sprite.Density);
    if (!sprite.Border.empty()) {
        std::vector<float> border;
        for (const float width : sprite.Border) {
            border.push_back(width * sprite.Density);
        }
        text += fmt::format(R"(, "border": [{}])", fmt::join(border, ", "));
    }
    if (!sprite.Points.empty()) {
        std::vector<std::string> points;
        for (const auto& [name, point] : sprite.Points) {
            points.push_back(fmt::format("{}: {}", Quoted(name), texels(point)));
        }
        text += fmt::format(R"(, "points": {{{}}})", fmt::join(points, ", "));
    }
    return text;
}

/// The different images among some pictures, and which of them each picture shows.
struct DistinctImages {
    std::vector<Image> Images;
    std::vector<size_t> IndexOfPicture;

    explicit DistinctImages(const std::vector<Picture>& pictures) {
        std::map<int, std::unordered_map<std::string_view, size_t>> seenByWidth;
        for (const Picture& picture : pictures) {
            const Image& image = picture.Texels;
            const auto [seen, isNew] = seenByWidth[image.Width()].emplace(image.Bytes(), Images.size());
            if (isNew) {
                Images.push_back(image);
            }
            IndexOfPicture.push_back(seen->second);
        }
    }
};

Packing PackWithGutters(const std::vector<Image>& images) {
    std::vector<glm::ivec2> boxes;
    for (const Image& image : images) {
        boxes.emplace_back(image.Width() + 2 * Gutter, image.Height() + 2 * Gutter);
    }
    Packing packing = Pack(boxes, PageLimit);
    for (Packing::Place& place : packing.Places) {
        place.Corner += Gutter;
    }
    return packing;
}

Image PaintPage(const std::vector<Image>& images, const Packing& packing, size_t page) {
    Image painted(packing.PageSizes[page].x, packing.PageSizes[page].y);
    for (size_t index = 0; index < images.size(); ++index) {
        if (const Packing::Place& place = packing.Places[index]; place.Page == page) {
            painted.Place(images[index], place.Corner.x, place.Corner.y, Gutter);
        }
    }
    return painted;
}

void WriteAtlas(const Path& folder, const std::string& name, const std::vector<SpriteSource>& sprites,
                const Cache& cache) {
    const std::vector<Picture> pictures = DrawSprites(sprites, cache);
    for (size_t index = 0; index < sprites.size(); ++index) {
        const Image& image = pictures[index].Texels;
        if (std::max(image.Width(), image.Height()) + 2 * Gutter > PageLimit) {
            throw BakeError("{}: {} by {} texels do not fit a page; split the sprite or lower its density",
                            sprites[index].Name, image.Width(), image.Height());
        }
    }
    const DistinctImages distinct(pictures);
    const Packing packing = PackWithGutters(distinct.Images);

    std::vector<std::string> pages(packing.PageSizes.size());
    ParallelFor(pages.size(), [&](size_t page) {
        PaintPage(distinct.Images, packing, page).Save(folder / PageName(name, page));
        pages[page] = Quoted(PageName(name, page));
    });

    std::vector<std::string> entries;
    for (size_t index = 0; index < sprites.size(); ++index) {
        const auto& [image, corner] = pictures[index];
        const Packing::Place& place = packing.Places[distinct.IndexOfPicture[index]];
        entries.push_back(fmt::format(R"({}: {{"page": {}, "rect": [{}, {}, {}, {}], {}{}}})",
                                      Quoted(sprites[index].Name), place.Page, place.Corner.x, place.Corner.y,
                                      image.Width(), image.Height(), DescribeGeometry(sprites[index], corner),
                                      image.IsOpaque() ? R"(, "opaque": true)" : ""));
    }
    WriteFile(folder / (name + ".atlas"), fmt::format("{{\"pages\": [{}], \"sprites\": {{\n{}\n}}}}\n",
                                                      fmt::join(pages, ", "), fmt::join(entries, ",\n")));
}

} // namespace

Products BakeAtlas(const Path& address, const SpriteSupplier& sprites, const Sources& sources,
                   const Cache& cache) {
    const std::string name = address.filename();
    const Path folder = cache.Fetch(fmt::format("atlas {}\n{}", name, sources.Transcript()),
                                    [&](const Path& fresh) { WriteAtlas(fresh, name, sprites(), cache); });

    Products products;
    for (const Path& file : ListFiles(folder)) {
        products[address.parent_path() / file] = ReadFile(folder / file);
    }
    return products;
}

} // namespace Saltwake::Baker
