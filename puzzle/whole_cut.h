#pragma once

#include "puzzle/board.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace puzzle {

/// The part of a grid's cut area that its pieces show when laid together:
/// from the first column's flat left side to the last column's flat right
/// side, and the same down the rows, the outlines included. The rest of the
/// area lies outside every border piece.
QRect ShownArea(GridSize grid);

/// How the whole of a picture becomes a grid's puzzle.
struct WholeCut {
    QSize used;     ///< the picture scaled, aspect kept, to just cover the shown area
    QPoint offset;  ///< where the scaled picture's top-left lies in the cut area
};

/// The picture scaled so that one side just spans the grid's shown area and
/// the other reaches over it: only the sliver that the two shapes differ by
/// is left out, half at each end (the odd pixel at the right or bottom). A
/// grid under 1 x 1 gives nothing.
WholeCut CoverShownArea(QSize upright, GridSize grid);

/// The cut area of `grid` with the scaled picture placed at `offset`; what
/// no piece shows, around it, is left grey.
QImage PlaceForCut(const QImage& used, QPoint offset, GridSize grid);

}  // namespace puzzle
