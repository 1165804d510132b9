/*
 * Picks one source pixel for each target pixel, with SampledIndex choosing both the column and the
 * row.
 */
#include "toolkit/nearest_stretch.h"

#include <cstdint>
#include <vector>

namespace toolkit {

int SampledIndex(int target, int targetSize, int sourceSize)
{
    // Five pixels onto three copy 0, 1 and 3. The 64-bit product cannot overflow; targetSize must
    // not be zero.
    return static_cast<int>(std::int64_t {target} * sourceSize / targetSize);
}

QImage StretchNearest(const QImage& source, QSize target)
{
    if (target.isEmpty() || source.isNull())
        return QImage();
    const QImage pixels = source.convertToFormat(QImage::Format_RGB32);
    // The column choice is the same in every row, so its divisions are done once.
    std::vector<int> columns(static_cast<std::size_t>(target.width()));
    for (int x = 0; x < target.width(); ++x)
        columns[static_cast<std::size_t>(x)] = SampledIndex(x, target.width(), pixels.width());

    QImage result(target, QImage::Format_RGB32);
    for (int y = 0; y < target.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(
            pixels.constScanLine(SampledIndex(y, target.height(), pixels.height())));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < target.width(); ++x)
            to[x] = from[columns[static_cast<std::size_t>(x)]];
    }
    return result;
}

}  // namespace toolkit
