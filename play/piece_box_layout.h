#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace play {

/// Where the piece box puts its pieces: tiles of one size in rows, filled
/// left to right from the top in the tray's order, each holding one piece's
/// whole box (knobs included) scaled by the same factor.
struct PieceBoxLayout {
    QRect area;       ///< the box on its parent
    int columns = 1;
    int rows = 1;
    double scale = 1;  ///< of a piece's 113 x 99 box, never above 1
    QSize tile;        ///< a tile's size in pixels
    QPoint origin;     ///< the first tile's top-left corner in the box

    int Tiles() const { return columns * rows; }
    /// Tile `index`'s rectangle in the box.
    QRect Tile(int index) const;
    /// The tile under `point` (box coordinates), or -1 for none of the first `count`.
    int TileAt(QPoint point, int count) const;
};

/// The layout that shows `pieces` pieces (at least one tile) as large as
/// `area` allows.
PieceBoxLayout LayOutPieceBox(int pieces, QRect area);

/// Where an arrow key (or Home, End) moves the selection among `count`
/// tiles: Left and Right step through the order and wrap, Up and Down move a
/// row and stay in the box. Other keys leave it where it is.
int MoveInBox(int selected, int key, int count, int columns);

}  // namespace play
