#pragma once

#include "puzzle/board.h"
#include "puzzle/picture_use.h"

#include <QSize>
#include <vector>

namespace puzzle {

/// Only a grid of at least 3 x 3 makes a puzzle worth taking.
constexpr bool IsPlayableGrid(GridSize grid)
{
    return grid.columns >= 3 && grid.rows >= 3;
}

constexpr bool SameGrid(GridSize a, GridSize b)
{
    return a.columns == b.columns && a.rows == b.rows;
}

/// The grids a picture of this upright size can be played at, fewest pieces
/// first: one column more at a time (one row more for an upright picture),
/// the other count following the picture's shape, up to the largest, which
/// is UsePicture's grid. Every grid but the largest is the whole picture
/// scaled down. Empty when even the largest is under 3 x 3.
std::vector<GridSize> OfferedGrids(QSize upright, bool wholePicture);

/// The size, aspect kept and never larger than the picture, that the whole
/// picture was scaled down to for an offered grid below the largest, before
/// every such grid showed the whole picture (see EarlierScaledUse): the
/// largest size whose grid has the grid's columns (rows, for an upright
/// picture) and does not cap the other count at 10 where that can be. The
/// whole-picture fit's own grid keeps the fit's size, so one grid of one
/// picture is always one puzzle.
QSize ScaledSizeForGrid(QSize upright, GridSize grid);

/// What the game makes of the picture played at `chosen`: an offered grid
/// below the largest, and the whole-picture fit's own grid, cut the whole
/// picture scaled so that the grid's pieces show all of it but the centred
/// sliver that the two shapes differ by (see CoverShownArea); the largest
/// grid of a picture at its own size, an empty grid or one not offered give
/// UsePicture's own cut, the picture's top-left corner.
PictureUse UsePicture(QSize upright, bool wholePicture, GridSize chosen);
/// The same for a JPEG file's header.
PictureUse UsePicture(const toolkit::JpegHeader& header, bool wholePicture, GridSize chosen);

/// The cut that games kept by earlier versions at a scaled grid were made
/// of, so that they go on as they were left: the picture scaled to
/// ScaledSizeForGrid (the fit, for its own grid) and its top-left cut.
PictureUse EarlierScaledUse(QSize upright, bool wholePicture, GridSize chosen);
PictureUse EarlierScaledUse(const toolkit::JpegHeader& header, bool wholePicture, GridSize chosen);

}  // namespace puzzle
