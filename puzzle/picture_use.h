#pragma once

#include "toolkit/jpeg_file.h"
#include "puzzle/board.h"

#include <QRect>
#include <QSize>

namespace puzzle {

/// What the game makes of a picture: the chooser's grid, the layout, the
/// cut and the hint all go by it.
struct PictureUse {
    QSize upright;  ///< the picture as a viewer shows it
    QSize used;     ///< what the cut reads from: the upright picture, or it scaled down whole
    bool scaled = false;
    GridSize grid;
    /// Where `used`'s top-left lies in the cut area: (0, 0) for the corner
    /// cut; for the whole picture scaled to a grid, so placed that the pieces
    /// show all of it but a centred sliver (see CoverShownArea).
    QPoint offset;
};

/// The picture area that the largest grid shows.
QSize LargestGridArea();

/// The largest size, aspect kept, that LargestGridArea holds; a picture it
/// already holds keeps its size. Never below 1 x 1 for a picture of pixels.
QSize WholePictureFit(QSize upright);

/// The one grid rule: the upright picture, scaled to WholePictureFit when
/// the player asked for the whole picture, cut by GridFromPictureSize; the
/// picture so scaled is then cut as the whole picture (see CoverShownArea).
PictureUse UsePicture(const toolkit::JpegHeader& header, bool wholePicture);
/// The same for a picture whose upright size is known.
PictureUse UsePicture(QSize upright, bool wholePicture);

/// The part of the upright picture that becomes the puzzle, in its own
/// pixels: for the corner cut, the area the cut reads from the top-left; for
/// a scaled picture, the part the pieces show, rounded outward.
QRect CutPart(const PictureUse& use);

/// The cut leaves out more of the picture than the grid rule's margins, a
/// column's or a row's pitch or more: the picture is larger than the
/// largest grid shows, and only its top-left corner becomes the puzzle.
bool CutLeavesOut(const PictureUse& use);

}  // namespace puzzle
