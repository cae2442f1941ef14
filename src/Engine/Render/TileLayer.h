#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Tile.h"

namespace Saltwake::Engine {

/// The cells that the tile layers below it share: one unit each, cell (0, 0) up and to the right
/// of its object.
class TileGrid final : public Component {
public:
    Vector2Int WorldToCell(Vector3 world) const;
    /// The cell's lower left corner.
    Vector3 CellToWorld(Vector2Int cell) const;
};

/// Draws tiles on the unit cells of its object's space, each with its pivot at the cell's centre.
/// A clone gets the cells that the template gave, not those set since.
class TileLayer final : public Renderer {
public:
    /// Null for an empty cell.
    Tile* GetTile(Vector2Int cell) const;
    /// Null empties the cell.
    void SetTile(Vector2Int cell, Ref<Tile> tile);
    void ClearTiles();
    /// No picture for an empty cell.
    Tile::Face FaceAt(Vector2Int cell);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    Bounds WorldBounds() const override;
    void Draw(Batcher& batcher) override;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    struct Cell {
        Ref<Tile> Content;
        /// Worked out when first needed after the cell or a neighbour changed.
        std::optional<Tile::Face> Face;
    };

    /// -1 outside the stored area.
    int IndexOf(Vector2Int cell) const;
    void GrowToHold(Vector2Int cell);
    void PlaceRows();

    /// Row by row from `_corner`, the lower left cell of the stored area.
    std::vector<Cell> _cells;
    Vector2Int _corner;
    Vector2Int _extent;
    Color _color = Color::White();

    // What the template puts down: characters of the legend, the top row first, from `_origin` at
    // the lower left; or one tile throughout a rectangle.
    OrderedMap<std::string, Ref<Tile>> _legend;
    std::vector<std::string> _rows;
    Vector2Int _origin;
    Ref<Tile> _fillTile;
    Vector2Int _fillSize;
};

} // namespace Saltwake::Engine
