/*
 * Keeps a layer's tiles in one dense rectangle that grows as cells are set, and draws those in
 * view as quads. A face is worked out from the neighbours when it is first asked for and then
 * kept, so each change to a cell must go through SetTile, which drops the faces around it. Once
 * the fields are read, OnLoaded fills the cells through the same path.
 */
#include "Engine/Render/TileLayer.h"

#include "Base/Numbers.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"

#include <fmt/format.h>

namespace Saltwake::Engine {
namespace {

constexpr int MaxCoordinate = 1024;
/// The stored area grows by this many cells beyond the one that it must take in.
constexpr int GrowthMargin = 8;
/// How far a tile's picture may reach into the next cell.
constexpr float Overhang = 1;

// Rounds down, so that -0.5 lies in cell -1; a plain cast would put it in cell 0.
Vector2Int CellAt(Vector2 point) {
    return {Numbers::FloorToInt(point.x), Numbers::FloorToInt(point.y)};
}

Transform PlacementOf(const Tile::Face& face, Vector2Int cell) {
    constexpr Vector2 Turned[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const Vector2 right = Turned[face.QuarterTurns];
    // Only the right axis is flipped, while up still follows the unmirrored one. That mirrors the
    // picture before it is turned, the order that FaceFor assumes.
    return {face.Mirrored ? -right : right, LeftOf(right), {Vector2(cell) + 0.5f, 0}};
}

} // namespace

Vector2Int TileGrid::WorldToCell(Vector3 world) const {
    return CellAt(GetSceneObject().WorldTransform().Inverse().Apply(world));
}

Vector3 TileGrid::CellToWorld(Vector2Int cell) const {
    return GetSceneObject().WorldTransform().Apply(Vector3(cell, 0));
}

// The upper ends are exclusive, so an extent of zero puts every cell outside.
int TileLayer::IndexOf(Vector2Int cell) const {
    const Vector2Int end = _corner + _extent;
    if (cell.x < _corner.x || cell.y < _corner.y || cell.x >= end.x || cell.y >= end.y) return -1;
    return (cell.y - _corner.y) * _extent.x + cell.x - _corner.x;
}

Tile* TileLayer::GetTile(Vector2Int cell) const {
    const int index = IndexOf(cell);
    return index < 0 ? nullptr : _cells[index].Content.Get();
}

void TileLayer::SetTile(Vector2Int cell, Ref<Tile> tile) {
    // Also ends the emptying of a cell outside the stored area, which therefore never grows it.
    if (GetTile(cell) == tile) return;
    if (IndexOf(cell) < 0) GrowToHold(cell);
    _cells[IndexOf(cell)] = {std::move(tile)};
    // The assignment has dropped the cell's own face; those of its neighbours depend on it too.
    for (const Vector2Int& offset : Tile::Neighbours) {
        if (const int index = IndexOf(cell + offset); index >= 0) _cells[index].Face.reset();
    }
}

void TileLayer::GrowToHold(Vector2Int cell) {
    // Checked before anything changes, so a throw leaves the layer as it was.
    if (glm::clamp(cell, -MaxCoordinate, MaxCoordinate) != cell) {
        throw OutOfRangeError(fmt::format("The cell ({}, {}) is too far out", cell.x, cell.y));
    }
    // An empty layer starts at the cell, whatever corner it had before ClearTiles. For (0, 0) the
    // corner becomes (-8, -8) and the extent 16 by 16, which holds cells -8 to 7 each way.
    if (_cells.empty()) _corner = cell;
    const Vector2Int oldCorner = std::exchange(_corner, glm::min(_corner, cell - GrowthMargin));
    const Vector2Int oldExtent =
        std::exchange(_extent, glm::max(oldCorner + _extent, cell + GrowthMargin) - _corner);
    std::vector<Cell> old =
        std::exchange(_cells, std::vector<Cell>(static_cast<std::size_t>(_extent.x) * _extent.y));
    // Kept faces move along, since growing changes no cell's neighbours. With no old cells the
    // loop does not run, so a zero extent is not divided by.
    for (int index = 0; Cell & moved : old) {
        _cells[IndexOf(oldCorner + Vector2Int(index % oldExtent.x, index / oldExtent.x))] = std::move(moved);
        ++index;
    }
}

void TileLayer::ClearTiles() {
    _cells.clear();
    _extent = {};
}

Tile::Face TileLayer::FaceAt(Vector2Int cell) {
    const Tile* tile = GetTile(cell);
    if (!tile) return {};
    std::optional<Tile::Face>& face = _cells[IndexOf(cell)].Face;
    if (!face) {
        std::uint8_t alike = 0;
        // Neighbours beyond the stored area read as null and so count as unlike.
        for (int bit = 0; const Vector2Int& offset : Tile::Neighbours)
            alike |= (GetTile(cell + offset) == tile) << bit++;
        face = tile->FaceFor(alike, cell);
    }
    return *face;
}

Bounds TileLayer::WorldBounds() const {
    return BoundsOf(GetSceneObject().WorldTransform(),
                    {Vector2(_corner) - Overhang, Vector2(_corner + _extent) + Overhang});
}

void TileLayer::Draw(Batcher& batcher) {
    if (_color.a <= 0) return;
    const Transform& transform = GetSceneObject().WorldTransform();
    // The view in the layer's own space, as a box that takes in all of it even when the object is
    // turned. With no cells stored, last ends up below first and nothing is drawn.
    const Bounds seen = BoundsOf(transform.Inverse(), batcher.View());
    const Vector2Int first = glm::max(CellAt(seen.min - Overhang), _corner);
    const Vector2Int last = glm::min(CellAt(seen.max + Overhang), _corner + _extent - 1);
    for (Vector2Int cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            const Tile::Face face = FaceAt(cell);
            if (!face.Picture) continue;
            batcher.SetState(&face.Picture->GetTexture(), Look());
            batcher.AddQuad(transform * PlacementOf(face, cell), face.Picture->LocalBounds(),
                            face.Picture->Uv(), Pixel::Premultiplied(_color * GetTile(cell)->GetColor()));
        }
    }
}

void TileLayer::Describe(Fields& fields) {
    fields.Optional("Legend", _legend);
    fields.Optional("Rows", _rows);
    fields.Optional("Origin", _origin);
    fields.Optional("Fill", _fillTile);
    fields.Optional("FillSize", _fillSize);
    fields.Optional("Color", _color);
    Renderer::Describe(fields);
}

// The fill goes first, so that the rows replace it where they name a tile and leave it showing at
// blanks.
void TileLayer::OnLoaded() {
    for (int y = 0; y < _fillSize.y; ++y) {
        for (int x = 0; x < _fillSize.x; ++x) SetTile(_origin + Vector2Int(x, y), _fillTile);
    }
    PlaceRows();
}

void TileLayer::PlaceRows() {
    // Starts one above the top row, as each row steps down first: three rows from y = 0 land on 2,
    // 1 and 0.
    Vector2Int cell = _origin + Vector2Int(0, _rows.size());
    for (const std::string& row : _rows) {
        cell = {_origin.x, cell.y - 1};
        for (const char symbol : row) {
            // The legend is asked first, so a '.' or a space listed there places its tile instead
            // of being skipped.
            if (const Ref<Tile>* tile = _legend.Find(std::string(1, symbol))) SetTile(cell, *tile);
            else if (symbol != ' ' && symbol != '.')
                throw FormatError(fmt::format("'{}' is not in the legend", symbol));
            ++cell.x;
        }
    }
}

} // namespace Saltwake::Engine
