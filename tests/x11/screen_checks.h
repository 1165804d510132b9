#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <string>
#include <vector>

namespace x11_harness {

/// The pixels of `area` (screen coordinates) where the screen disagrees
/// with a window of this `shape` (window coordinates) at `origin`: inside
/// the shape no pixel may show the backdrop colour, outside it every pixel
/// must. Parts of `area` off the screen are skipped.
std::vector<QPoint> ShapeMismatches(const QImage& screen, QPoint origin, const QRegion& shape, QRect area,
                                    QRgb backdrop);

/// The pixels of `area` (screen coordinates) whose colour differs from
/// `expected`'s pixel at the same place relative to `origin`.
std::vector<QPoint> ColourMismatches(const QImage& screen, QPoint origin, const QImage& expected, QRect area);

/// How many points there are, and "(x, y) = #rrggbb" for the first few,
/// with x and y relative to `origin` (a window's corner) to read them
/// against the layout's numbers.
std::string DescribePixels(const QImage& screen, const std::vector<QPoint>& points, QPoint origin,
                           std::size_t shown = 8);

/// The bounding box of the first band of rows, from the top, holding dark
/// grey pixels (text, not coloured art) within `area` of `picture`; empty if
/// there are none.
QRect FirstTextLine(const QImage& picture, QRect area);

}  // namespace x11_harness
