#pragma once

#include <QImage>
#include <QPoint>

namespace puzzle {

/// Fills the whole of `target` (a Format_RGB32 picture) from the area of
/// `source` whose top-left corner is `corner`. Pixels of that area that lie
/// beyond the source come out in `outside`; nothing outside the source is
/// ever read. The source may have any format.
void CopyArea(const QImage& source, QPoint corner, QImage& target, QRgb outside);

}  // namespace puzzle
