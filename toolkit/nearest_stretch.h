#pragma once

#include <QImage>
#include <QSize>

namespace toolkit {

/// The source column (or row) that a nearest-neighbour stretch of
/// `sourceSize` pixels onto `targetSize` pixels copies to target position
/// `target`: floor(target * sourceSize / targetSize). Neighbours are never
/// blended; when shrinking, the columns in between are dropped.
int SampledIndex(int target, int targetSize, int sourceSize);

/// The whole of `source` stretched onto `target` pixels that way, as
/// Format_RGB32. An empty target gives a null picture.
QImage StretchNearest(const QImage& source, QSize target);

}  // namespace toolkit
