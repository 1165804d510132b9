#pragma once

#include "toolkit/image_list.h"

#include <QImage>
#include <QRegion>

namespace puzzle {

/// The floating piece window's shaping picture: a white 113 x 130 scratch
/// with the piece drawn opaque (its transparent pixels white) and whatever
/// outside the outline connects to (5, 5) filled white. Piece -1 leaves it
/// white.
QImage PieceShapePicture(const toolkit::ImageList& pieces, int piece);

/// Every pixel of the picture that is not pure white, as a region in the
/// canonical banded form, so that equal pixel sets give equal regions.
QRegion RegionFromBitmap(const QImage& bitmap);

}  // namespace puzzle
