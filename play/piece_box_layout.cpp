/*
 * Chooses a column count and tile size for the piece box, then turns that grid into rectangles,
 * hit tests and key moves. LayOutPieceBox fills in the layout; Tile and TileAt read it in opposite
 * directions, both measured from origin, so they agree on where a tile lies. MoveInBox holds no
 * layout and needs the same column count passed in.
 */
#include "play/piece_box_layout.h"

#include "puzzle/geometry.h"

#include <Qt>
#include <algorithm>
#include <cmath>

namespace play {
namespace {

constexpr int kMargin = 6;  ///< between the box's edge and the tiles

}  // namespace

QRect PieceBoxLayout::Tile(int index) const
{
    return QRect(origin + QPoint(index % columns * tile.width(), index / columns * tile.height()), tile);
}

int PieceBoxLayout::TileAt(QPoint point, int count) const
{
    const QPoint inside = point - origin;
    // Integer division truncates towards zero, so without the sign tests a point at x = -5 would
    // land in column 0.
    if (inside.x() < 0 || inside.y() < 0 || tile.isEmpty())
        return -1;
    const int col = inside.x() / tile.width();
    const int row = inside.y() / tile.height();
    const int index = row * columns + col;
    // Without the column test, a point right of the last column would count as a tile of the next
    // row.
    return col < columns && index < count ? index : -1;
}

PieceBoxLayout LayOutPieceBox(int pieces, QRect area)
{
    pieces = std::max(pieces, 1);
    const double width = std::max(area.width() - 2 * kMargin, 1);
    const double height = std::max(area.height() - 2 * kMargin, 1);
    PieceBoxLayout best;
    best.area = area;
    best.scale = 0;
    // The column count that lets the pieces be largest.
    for (int columns = 1; columns <= pieces; ++columns) {
        const int rows = (pieces + columns - 1) / columns;
        const double scale = std::min({width / (columns * puzzle::PieceBoxWidth),
                                       height / (rows * puzzle::PieceBoxHeight), 1.0});
        // A tie keeps the fewer columns, since only a larger scale replaces the best.
        if (scale > best.scale) {
            best.columns = columns;
            best.rows = rows;
            best.scale = scale;
        }
    }
    best.tile = QSize(std::max(1, static_cast<int>(std::floor(puzzle::PieceBoxWidth * best.scale))),
                      std::max(1, static_cast<int>(std::floor(puzzle::PieceBoxHeight * best.scale))));
    // The tiles centred in the box.
    best.origin = QPoint((area.width() - best.columns * best.tile.width()) / 2,
                         (area.height() - best.rows * best.tile.height()) / 2);
    return best;
}

int MoveInBox(int selected, int key, int count, int columns)
{
    if (count <= 0)
        return -1;
    selected = std::clamp(selected, 0, count - 1);
    switch (key) {
    case Qt::Key_Right: return (selected + 1) % count;
    case Qt::Key_Left: return (selected + count - 1) % count;
    // With 7 tiles in 3 columns, Down from 5 would reach 8 and so stays at 5.
    case Qt::Key_Down: return selected + columns < count ? selected + columns : selected;
    case Qt::Key_Up: return selected - columns >= 0 ? selected - columns : selected;
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return selected;
    }
}

}  // namespace play
