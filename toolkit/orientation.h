#pragma once

// Where the pixels of a picture stored with an Exif orientation show when it
// is turned upright, as a photo viewer turns it.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace toolkit {

/// Orientations 5 to 8 turn the picture a quarter: width and height swap.
bool TurnsQuarter(int orientation);

/// The upright size of a picture stored at `stored`.
QSize UprightOf(int orientation, QSize stored);

/// The stored pixel that shows at `upright` in a picture of stored size
/// `stored` turned by `orientation` (1 to 8; anything else counts as 1).
QPoint StoredPoint(int orientation, QSize stored, QPoint upright);

/// Where the stored pixel at `storedPoint` shows: StoredPoint's inverse.
QPoint UprightPoint(int orientation, QSize stored, QPoint storedPoint);

/// The stored pixels that an upright rectangle shows.
QRect StoredRect(int orientation, QSize stored, QRect upright);

/// `stored` turned upright, as Format_RGB32 (grey comes out grey).
QImage UprightCopy(const QImage& stored, int orientation);

}  // namespace toolkit
