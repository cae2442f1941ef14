/*
 * Turns the JSON of an atlas and its page textures into sprites whose rectangles are checked and
 * whose texture coordinates and world bounds are worked out once. Loading an atlas loads its pages
 * first, then takes each entry through ReadLayout to the Sprite constructor, which checks the area
 * again for sprites made in other ways. Apart from patches, positions in the JSON have y down;
 * ReadLayout flips them, so that all later code can take y as up. A bad entry throws, so an atlas
 * loads whole or not at all.
 */
#include "Engine/Render/Sprite.h"

#include "Base/Json.h"
#include "Engine/Render/Texture.h"

#include <fmt/format.h>

namespace Saltwake::Engine {
namespace {

Vector2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

// Contains has to count the edges as inside, since a sprite of the whole texture passes an area
// equal to it. The size tests catch swapped or equal corners, which may both lie within.
bool Holds(const Texture& texture, const Bounds& area) {
    const Bounds whole{{0, 0}, SizeOf(texture)};
    return whole.Contains(area.min) && whole.Contains(area.max) && area.Width() > 0 && area.Height() > 0;
}

float NumberAt(const Json& list, int index) {
    return At(list.AsArray(), index).AsFloat();
}

/// Cuts the area into columns, and keeps of each the runs of cells in which something shows.
std::vector<Bounds> FindPatches(const Texture& texture, const Bounds& area) {
    constexpr Vector2Int Cell{48, 12};
    constexpr float MinTexels = 200 * 200;
    constexpr float MaxShareKept = 0.85f;
    if (area.Width() * area.Height() < MinTexels) return {};

    const Vector2Int size = area.Size();
    std::vector<Bounds> patches;
    float shareKept = 0;
    for (int x = 0; x < size.x; x += Cell.x) {
        // Starts anew with each column, so that a run at the top of one never joins the bottom of
        // the next.
        bool continuesRun = false;
        for (int y = 0; y < size.y; y += Cell.y) {
            const Vector2Int corner(x, y);
            // Filtering spreads each texel into its neighbours.
            const bool shows = !texture.IsClear(Vector2Int(area.min) + corner - 1, Cell + 2);
            if (shows) {
                // Cells at the far edges are cut short: in an area 500 wide the last column runs
                // from 480 to 500, not 528, so no fraction passes 1.
                const Bounds cell{Vector2(corner) / area.Size(),
                                  Vector2(glm::min(corner + Cell, size)) / area.Size()};
                if (continuesRun) patches.back().max = cell.max;
                else patches.push_back(cell);
                shareKept += cell.Width() * cell.Height();
            }
            continuesRun = shows;
        }
    }
    // In an area of 480 by 120 each of the 100 cells is a share of 0.01: with 80 showing the
    // patches are kept, with 90 the list is empty.
    return shareKept <= MaxShareKept ? patches : std::vector<Bounds>();
}

/// Each patch is [left, bottom, right, top] in texels of the sprite's rectangle, from its lower left corner.
std::vector<Bounds> ReadPatches(const Json& list, Vector2 size) {
    std::vector<Bounds> patches;
    for (const Json& patch : list.AsArray()) {
        const Bounds texels{{NumberAt(patch, 0), NumberAt(patch, 1)},
                            {NumberAt(patch, 2), NumberAt(patch, 3)}};
        const Bounds whole{{0, 0}, size};
        // Swapped corners such as [40, 10, 10, 30] can both lie within, so the width and height
        // are tested too.
        if (!whole.Contains(texels.min) || !whole.Contains(texels.max) || texels.Width() <= 0 ||
            texels.Height() <= 0)
            throw FormatError("A patch does not lie within the sprite");
        patches.push_back({texels.min / size, texels.max / size});
    }
    return patches;
}

/// The baker measures from the top down, as picture files do. An atlas that it has `scanned` gives the
/// patches of each sprite that has any, so that its pages need not be decoded to load it.
SpriteLayout ReadLayout(const Json& json, const Texture& page, bool scanned) {
    const Json& rect = json["rect"];
    const Vector2 size(NumberAt(rect, 2), NumberAt(rect, 3));
    const auto readPoint = [&](const Json& point) {
        return Vector2(NumberAt(point, 0), size.y - NumberAt(point, 1));
    };

    SpriteLayout layout;
    // On a page 1024 high, a rect of [10, 20, 100, 50] has its lower edge at 1024 - 20 - 50 = 954.
    layout.Area = Bounds::FromCorner({NumberAt(rect, 0), SizeOf(page).y - NumberAt(rect, 1) - size.y}, size);
    // Comes before the patches, because reading them divides by the size, which must not be zero.
    if (!Holds(page, layout.Area)) throw FormatError("It does not lie within its page");
    // A list in the file wins, scanned or not; the texels are searched only when both are missing.
    if (const Json* patches = json.Find("patches")) layout.Patches = ReadPatches(*patches, size);
    else if (!scanned) layout.Patches = FindPatches(page, layout.Area);
    layout.Pivot = readPoint(json["pivot"]);
    layout.PixelsPerUnit = json["pixelsPerUnit"].AsFloat();
    if (const Json* density = json.Find("density")) layout.Density = density->AsFloat();
    if (const Json* opaque = json.Find("opaque")) layout.Opaque = opaque->AsBool();
    // The file's order is left, top, right, bottom. These are widths rather than positions, so
    // none is flipped.
    if (const Json* border = json.Find("border")) {
        layout.Border = {.Left = NumberAt(*border, 0),
                         .Bottom = NumberAt(*border, 3),
                         .Right = NumberAt(*border, 2),
                         .Top = NumberAt(*border, 1)};
    }
    if (const Json* points = json.Find("points")) {
        for (const auto& [name, point] : points->AsObject()) layout.Points[name] = readPoint(point);
    }
    return layout;
}

} // namespace

Sprite::Sprite(Ref<Texture> texture, SpriteLayout layout)
    : _texture(std::move(texture)), _layout(std::move(layout)) {
    const Bounds& area = _layout.Area;
    if (!Holds(*_texture, area)) throw ArgumentError("A sprite must lie within its texture");
    if (_layout.PixelsPerUnit <= 0 || _layout.Density <= 0)
        throw ArgumentError("A sprite's scale must be positive");
    _uv = {area.min / SizeOf(*_texture), area.max / SizeOf(*_texture)};
    // An area of 128 by 64 with its pivot at (64, 0) and 64 pixels per unit spans (-1, 0) to (1,
    // 1).
    _bounds = Bounds::FromCorner(-_layout.Pivot / _layout.PixelsPerUnit, area.Size() / _layout.PixelsPerUnit);
}

// The texture is copied, not moved, into the first argument: the second reads it too, and their
// order of evaluation is not fixed.
Sprite::Sprite(Ref<Texture> texture, Vector2 pivot, float pixelsPerUnit)
    : Sprite(texture, {.Area = {{0, 0}, SizeOf(*texture)},
                       .Pivot = pivot * SizeOf(*texture),
                       .PixelsPerUnit = pixelsPerUnit}) {}

Sprite::~Sprite() = default;

Vector2 Sprite::NativeSize() const {
    return _layout.Area.Size() / _layout.Density;
}

std::optional<Vector2> Sprite::FindPoint(std::string_view name) const {
    const auto point = _layout.Points.find(name);
    if (point == _layout.Points.end()) return std::nullopt;
    // With the pivot at (64, 0) and 64 pixels per unit, a point at (96, 32) gives (0.5, 0.5).
    return (point->second - _layout.Pivot) / _layout.PixelsPerUnit;
}

Ref<SpriteAtlas> SpriteAtlas::Load(const AssetFile& file) {
    const Json json = file.ReadJson();
    std::vector<Ref<Texture>> pages;
    for (const Json& page : json["pages"].AsArray()) {
        // Pages are named relative to the atlas and addressed without extension: "Hero-0.png"
        // beside "Sprites/Hero" becomes "Sprites/Hero-0".
        const std::filesystem::path address =
            std::filesystem::path(file.Address).replace_filename(page.AsString()).replace_extension();
        pages.push_back(Assets::Load<Texture>(address.generic_string()));
    }

    const Json* scanned = json.Find("scanned");
    const bool isScanned = scanned && scanned->AsBool();
    const Ref<SpriteAtlas> atlas = New<SpriteAtlas>();
    for (const auto& [name, entry] : json["sprites"].AsObject()) {
        try {
            const Ref<Texture>& page = At(pages, entry["page"].AsInteger());
            const Ref<Sprite> sprite = New<Sprite>(page, ReadLayout(entry, *page, isScanned));
            sprite->SetName(name);
            atlas->_sprites[name] = sprite;
        } catch (const Error& error) {
            throw FormatError(fmt::format("Sprite \"{}\": {}", name, error.what()));
        }
    }
    return atlas;
}

Ref<Sprite> SpriteAtlas::Find(std::string_view name) const {
    const auto sprite = _sprites.find(name);
    return sprite == _sprites.end() ? nullptr : sprite->second;
}

Ref<Asset> SpriteAtlas::FindPart(std::string_view name) {
    return Find(name);
}

} // namespace Saltwake::Engine
