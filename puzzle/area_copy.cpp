/*
 * Copies a rectangle of a picture into a 32-bit target one row at a time, each row being a filled
 * left margin, converted source pixels and a filled right margin. Three formats are converted
 * straight from their bytes. Others are first turned into an RGB32 part, and CopyArea then calls
 * itself once on that part.
 */
#include "puzzle/area_copy.h"

#include <algorithm>
#include <cstring>

namespace puzzle {
namespace {

constexpr QRgb kOpaque = 0xFF000000u;

// Converts `count` source pixels of one row, starting at column `from`.
void ConvertRow(const QImage& source, int y, int from, int count, QRgb* out)
{
    const uchar* in = source.constScanLine(y);
    switch (source.format()) {
    case QImage::Format_RGB32:
        std::memcpy(out, in + from * 4, static_cast<std::size_t>(count) * sizeof(QRgb));
        break;
    case QImage::Format_RGB888:
        in += from * 3;
        for (int i = 0; i < count; ++i, in += 3)
            out[i] = kOpaque | (QRgb(in[0]) << 16) | (QRgb(in[1]) << 8) | in[2];
        break;
    case QImage::Format_Grayscale8:
        in += from;
        // The product repeats the grey byte in red, green and blue: 0x80 becomes 0x808080.
        for (int i = 0; i < count; ++i)
            out[i] = kOpaque | (QRgb(in[i]) * 0x010101u);
        break;
    default:
        break;
    }
}

bool ConvertsDirectly(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_RGB888 ||
           format == QImage::Format_Grayscale8;
}

}  // namespace

void CopyArea(const QImage& source, QPoint corner, QImage& target, QRgb outside)
{
    Q_ASSERT(target.depth() == 32);
    const QRect area(corner, target.size());
    const QRect inside = area.intersected(source.rect());
    if (!inside.isEmpty() && !ConvertsDirectly(source.format())) {
        // Rare formats: convert just the part that is read, then copy as usual.
        const QImage part = source.copy(inside).convertToFormat(QImage::Format_RGB32);
        // The part's origin is inside.topLeft(), so the corner moves with it: (-5, 10) becomes
        // (-5, 0). The part is RGB32, which ends the recursion.
        CopyArea(part, corner - inside.topLeft(), target, outside);
        return;
    }
    const QRgb fill = outside | kOpaque;
    for (int y = 0; y < target.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(target.scanLine(y));
        const int sourceY = corner.y() + y;
        if (inside.isEmpty() || sourceY < inside.top() || sourceY > inside.bottom()) {
            std::fill(out, out + target.width(), fill);
            continue;
        }
        // Not negative, since the overlap lies within the area: a corner at x = -5 leaves 5 pixels
        // to fill before source column 0.
        const int before = inside.left() - corner.x();
        const int count = inside.width();
        std::fill(out, out + before, fill);
        ConvertRow(source, sourceY, inside.left(), count, out + before);
        std::fill(out + before + count, out + target.width(), fill);
    }
}

}  // namespace puzzle
