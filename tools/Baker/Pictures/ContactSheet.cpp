/*
 * Draws the sprites and sets them, in the order given, in rows on one sheet. `LayOut` settles each
 * cell's place and each row's size before anything is painted, because the sheet has to be created
 * at its full size. `PaintRow` then works from those numbers, with `top` moving down by each row's
 * height.
 */
#include "Baker/Pictures/ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace Saltwake::Baker {

namespace {

constexpr int RowWidth = 1900;
constexpr int Margin = 8;
constexpr int LabelHeight = 18;
constexpr int LabelLetterWidth = 7;

// Refers to its sprite, so the list given to `LayOut` must outlive the rows.
struct Cell {
    const SpriteSource& Sprite;
    Image Texels;
    /// Texels from the top of the picture down to its pivot.
    int Ascent = 0;
    int X = 0;
};

struct Row {
    std::vector<Cell> Cells;
    int Ascent = 0;
    int Descent = 0;
    int Width = Margin;

    int Height() const { return Margin + Ascent + Descent + LabelHeight; }
};

// Matches sprites to pictures by index. A row is made only to take a cell at once, so `PaintRow`
// can rely on a first one. A cell too wide for `RowWidth` still gets a row, and the sheet widens
// to hold it.
std::vector<Row> LayOut(const std::vector<SpriteSource>& sprites, const std::vector<Picture>& pictures) {
    std::vector<Row> rows;
    for (size_t index = 0; index < sprites.size(); ++index) {
        const SpriteSource& sprite = sprites[index];
        const auto& [image, corner] = pictures[index];
        const int width = std::max<int>(image.Width(), LabelLetterWidth * sprite.Name.size()) + Margin;
        if (rows.empty() || sprite.Name.ends_with("_0") || rows.back().Width + width > RowWidth) {
            rows.emplace_back();
        }
        Row& row = rows.back();
        // With the pivot 30 units below the sprite's corner, a density of 2 and `corner.y` at 10,
        // this is 60 - 10 = 50; a picture 70 high then reaches 20 below the pivot line.
        const int ascent = std::lround((sprite.Pivot.y - sprite.Corner.y) * sprite.Density - corner.y);
        row.Cells.push_back({sprite, image, ascent, row.Width});
        row.Ascent = std::max(row.Ascent, ascent);
        row.Descent = std::max(row.Descent, image.Height() - ascent);
        row.Width += width;
    }
    return rows;
}

void PaintRow(cairo_t* painter, const Row& row, int top) {
    const int pivotLine = top + Margin + row.Ascent;
    if (row.Cells.front().Sprite.Name.ends_with("_0")) {
        cairo_set_source_rgba(painter, 0, 0, 0, 0.3);
        cairo_rectangle(painter, 0, pivotLine, row.Width, 1);
        cairo_fill(painter);
    }
    for (const Cell& cell : row.Cells) {
        cairo_set_source_surface(painter, cell.Texels.Surface(), cell.X, pivotLine - cell.Ascent);
        cairo_paint(painter);
        cairo_set_source_rgb(painter, 0.95, 0.89, 0.76);
        cairo_move_to(painter, cell.X, top + row.Height() - 4);
        cairo_show_text(painter, cell.Sprite.Name.c_str());
    }
}

} // namespace

Image DrawContactSheet(const std::vector<SpriteSource>& sprites, const Cache& cache) {
    const std::vector<Row> rows = LayOut(sprites, DrawSprites(sprites, cache));
    // A row's height counts only the margin above it, so one more closes the sheet at the bottom.
    int width = Margin, height = Margin;
    for (const Row& row : rows) {
        width = std::max(width, row.Width);
        height += row.Height();
    }

    Image sheet(width, height);
    const Painter painter = sheet.Paint();
    cairo_set_source_rgb(painter.get(), 0.24, 0.33, 0.42);
    cairo_paint(painter.get());
    cairo_set_font_size(painter.get(), 12);
    int top = 0;
    for (const Row& row : rows) {
        PaintRow(painter.get(), row, top);
        top += row.Height();
    }
    return sheet;
}

} // namespace Saltwake::Baker
