#include "Baker/Pictures/Atlas.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/JsonText.h"
#include "Baker/Core/Parallel.h"
#include "Baker/Pictures/BlockPage.h"
#include "Baker/Pictures/Packer.h"

#include <algorithm>
#include <unordered_map>

namespace Saltwake::Baker {

namespace {

/// The largest texture that every OpenGL ES 3.0 device takes.
constexpr int PageLimit = 2048;
constexpr int Gutter = 2;
constexpr int BlockSide = 4;

std::string PageName(const std::string& atlas, size_t page, PageFormat format) {
    return fmt::format("{}-{}.{}", atlas, page, format == PageFormat::Blocks ? "tex" : "png");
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

/// The page group of each distinct image, by the first sprite of a group that shows it; -1 for none.
std::vector<int> GroupsOf(const std::vector<SpriteSource>& sprites, const DistinctImages& distinct) {
    std::vector<int> groups(distinct.Images.size(), -1);
    std::map<std::string, int> numbers;
    for (size_t index = 0; index < sprites.size(); ++index) {
        const std::string& group = sprites[index].Group;
        int& image = groups[distinct.IndexOfPicture[index]];
        if (group.empty() || image >= 0) continue;
        image = numbers.emplace(group, static_cast<int>(numbers.size())).first->second;
    }
    return groups;
}

Packing PackWithGutters(const std::vector<Image>& images, const std::vector<int>& groups, GroupPages rule) {
    std::vector<glm::ivec2> boxes;
    for (const Image& image : images) {
        boxes.emplace_back(image.Width() + 2 * Gutter, image.Height() + 2 * Gutter);
    }
    Packing packing = Pack(boxes, PageLimit, groups, rule);
    for (Packing::Place& place : packing.Places) {
        place.Corner += Gutter;
    }
    return packing;
}

/// The columns of cells of a large sprite, and of each the runs of cells in which something shows, as
/// [left, bottom, right, top] in texels from the sprite's lower left corner: the game draws only these.
/// Filtering spreads each texel into its neighbours, so a cell shows when its rim does. Nothing is given
/// for a small sprite, or where leaving out the clear cells would save little.
std::vector<std::string> FindPatches(const Image& page, int left, int top, int width, int height) {
    constexpr glm::ivec2 Cell{48, 12};
    constexpr int MinTexels = 200 * 200;
    constexpr float MaxShareKept = 0.85f;
    if (width * height < MinTexels) return {};

    // Rows count from the bottom here, as the game's textures do.
    const int bottom = page.Height() - top - height;
    const auto isClear = [&](glm::ivec2 corner, glm::ivec2 size) {
        const int firstX = std::clamp(corner.x, 0, page.Width());
        const int firstY = std::clamp(corner.y, 0, page.Height());
        const int endX = std::clamp(corner.x + size.x, firstX, page.Width());
        const int endY = std::clamp(corner.y + size.y, firstY, page.Height());
        for (int y = firstY; y < endY; ++y) {
            for (int x = firstX; x < endX; ++x) {
                if (page.At(x, page.Height() - 1 - y) >> 24 != 0) return false;
            }
        }
        return true;
    };
    const glm::vec2 size(width, height);
    struct Patch {
        glm::ivec2 Corner;
        glm::ivec2 End;
    };
    std::vector<Patch> patches;
    float shareKept = 0;
    for (int x = 0; x < width; x += Cell.x) {
        bool continuesRun = false;
        for (int y = 0; y < height; y += Cell.y) {
            const glm::ivec2 corner(x, y);
            const bool shows = !isClear(glm::ivec2(left, bottom) + corner - 1, Cell + 2);
            if (shows) {
                const glm::ivec2 end(std::min(x + Cell.x, width), std::min(y + Cell.y, height));
                if (continuesRun) {
                    patches.back().End = end;
                } else {
                    patches.push_back({corner, end});
                }
                const glm::vec2 from = glm::vec2(corner) / size;
                const glm::vec2 to = glm::vec2(end) / size;
                shareKept += (to.x - from.x) * (to.y - from.y);
            }
            continuesRun = shows;
        }
    }
    if (shareKept > MaxShareKept) return {};
    std::vector<std::string> texts;
    for (const auto& [from, to] : patches) {
        texts.push_back(fmt::format("[{}, {}, {}, {}]", from.x, from.y, to.x, to.y));
    }
    return texts;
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

/// The sprites of the atlases that are written together, and which atlas each belongs to.
struct Members {
    std::vector<SpriteSource> Sprites;
    std::vector<size_t> AtlasOfSprite;
    std::vector<std::string> Names;
};

/// The pages "<pages>-<n>" that the members' sprites are packed on, and an index for each member that
/// names the pages its sprites lie on, in their order. Shared pages keep each member's sprites on one page
/// where it fits, and pack members together; otherwise an atlas's groups have pages to themselves.
void WriteAtlases(const Path& folder, const std::string& pagesName, const Members& members,
                  const Cache& cache, PageFormat format, GroupPages rule) {
    const std::vector<SpriteSource>& sprites = members.Sprites;
    const std::vector<Picture> pictures = DrawSprites(sprites, cache);
    for (size_t index = 0; index < sprites.size(); ++index) {
        const Image& image = pictures[index].Texels;
        if (std::max(image.Width(), image.Height()) + 2 * Gutter > PageLimit) {
            throw BakeError("{}: {} by {} texels do not fit a page; split the sprite or lower its density",
                            sprites[index].Name, image.Width(), image.Height());
        }
    }
    const DistinctImages distinct(pictures);
    std::vector<int> groups = GroupsOf(sprites, distinct);
    if (rule == GroupPages::Shared) {
        // Each member is a group; a picture that two show goes with the first.
        std::ranges::fill(groups, -1);
        for (size_t index = 0; index < sprites.size(); ++index) {
            int& group = groups[distinct.IndexOfPicture[index]];
            if (group < 0) group = static_cast<int>(members.AtlasOfSprite[index]);
        }
    }
    Packing packing = PackWithGutters(distinct.Images, groups, rule);
    if (format == PageFormat::Blocks) {
        // Whole blocks; the rows added lie below the sprites, whose places count from the top.
        for (glm::ivec2& size : packing.PageSizes) size = (size + BlockSide - 1) / BlockSide * BlockSide;
    }

    std::vector<std::string> pages(packing.PageSizes.size());
    std::vector<Image> painted(pages.size());
    ParallelFor(pages.size(), [&](size_t page) {
        painted[page] = PaintPage(distinct.Images, packing, page);
        const std::string file = PageName(pagesName, page, format);
        if (format == PageFormat::Blocks) WriteFile(folder / file, EncodeBlockPage(painted[page]));
        else painted[page].Save(folder / file);
        pages[page] = Quoted(file);
    });

    // Each member counts the pages that it uses from 0.
    std::vector<std::map<size_t, size_t>> ownPages(members.Names.size());
    for (size_t index = 0; index < sprites.size(); ++index) {
        ownPages[members.AtlasOfSprite[index]].emplace(packing.Places[distinct.IndexOfPicture[index]].Page,
                                                       0);
    }
    for (std::map<size_t, size_t>& own : ownPages) {
        size_t number = 0;
        for (auto& [page, ownNumber] : own) ownNumber = number++;
    }

    std::vector<std::string> entries(sprites.size());
    ParallelFor(sprites.size(), [&](size_t index) {
        const auto& [image, corner] = pictures[index];
        const Packing::Place& place = packing.Places[distinct.IndexOfPicture[index]];
        const std::vector<std::string> patches =
            FindPatches(painted[place.Page], place.Corner.x, place.Corner.y, image.Width(), image.Height());
        entries[index] = fmt::format(
            R"({}: {{"page": {}, "rect": [{}, {}, {}, {}], {}{}{}}})", Quoted(sprites[index].Name),
            ownPages[members.AtlasOfSprite[index]].at(place.Page), place.Corner.x, place.Corner.y,
            image.Width(), image.Height(), DescribeGeometry(sprites[index], corner),
            image.IsOpaque() ? R"(, "opaque": true)" : "",
            patches.empty() ? "" : fmt::format(R"(, "patches": [{}])", fmt::join(patches, ", ")));
    });
    for (size_t member = 0; member < members.Names.size(); ++member) {
        std::vector<std::string> ownNames;
        for (const auto& [page, number] : ownPages[member]) ownNames.push_back(pages[page]);
        std::vector<std::string> ownEntries;
        for (size_t index = 0; index < sprites.size(); ++index) {
            if (members.AtlasOfSprite[index] == member) ownEntries.push_back(entries[index]);
        }
        // Scanned: each sprite that has patches lists them, so that the game need not look for them.
        WriteFile(folder / (members.Names[member] + ".atlas"),
                  fmt::format("{{\"pages\": [{}], \"scanned\": true, \"sprites\": {{\n{}\n}}}}\n",
                              fmt::join(ownNames, ", "), fmt::join(ownEntries, ",\n")));
    }
}

Products ProductsIn(const Path& folder, const Path& address) {
    Products products;
    for (const Path& file : ListFiles(folder)) {
        products[address.parent_path() / file] = ReadFile(folder / file);
    }
    return products;
}

} // namespace

Products BakeAtlas(const Path& address, const SpriteSupplier& sprites, const Sources& sources,
                   const Cache& cache, PageFormat format) {
    const std::string name = address.filename();
    const Path folder = cache.Fetch(
        fmt::format("atlas {} with patches on closely packed pages, each group on a page of its own{}\n{}",
                    name, format == PageFormat::Blocks ? ", in blocks" : "", sources.Transcript()),
        [&](const Path& fresh) {
            std::vector<SpriteSource> all = sprites();
            const size_t count = all.size();
            const Members members{std::move(all), std::vector<size_t>(count, 0), {name}};
            WriteAtlases(fresh, name, members, cache, format, GroupPages::OwnPage);
        });
    return ProductsIn(folder, address);
}

Products BakeSharedPages(const Path& address, const std::vector<SharedAtlas>& atlases, const Sources& sources,
                         const Cache& cache) {
    const std::string name = address.filename();
    const Path folder =
        cache.Fetch(fmt::format("atlases on the shared pages {} in blocks, each on one page\n{}", name,
                                sources.Transcript()),
                    [&](const Path& fresh) {
                        Members members;
                        for (const SharedAtlas& atlas : atlases) {
                            for (SpriteSource& sprite : atlas.Sprites()) {
                                members.Sprites.push_back(std::move(sprite));
                                members.AtlasOfSprite.push_back(members.Names.size());
                            }
                            members.Names.push_back(atlas.Name);
                        }
                        WriteAtlases(fresh, name, members, cache, PageFormat::Blocks, GroupPages::Shared);
                    });
    return ProductsIn(folder, address);
}

} // namespace Saltwake::Baker
