#include "puzzle/key_colour.h"

#include <algorithm>

namespace puzzle {

void MakeKeyColourSolid(QImage& picture)
{
    if (picture.isNull())
        return;
    if (picture.format() == QImage::Format_Grayscale8) {
        // A grey picture stays grey: its white becomes the nearest grey.
        for (int y = 0; y < picture.height(); ++y) {
            const uchar* in = picture.constScanLine(y);
            if (std::find(in, in + picture.width(), uchar {255}) == in + picture.width())
                continue;
            uchar* row = picture.scanLine(y);
            std::replace(row, row + picture.width(), uchar {255}, uchar {254});
        }
        return;
    }
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        // Read first: a row with no pure white is not detached or written.
        const auto* in = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int x = 0;
        while (x < picture.width() && (in[x] & 0xffffffu) != kSeeThroughColour)
            ++x;
        if (x == picture.width())
            continue;
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (; x < picture.width(); ++x)
            if ((row[x] & 0xffffffu) == kSeeThroughColour)
                row[x] = 0xff000000u | kNearestSolidWhite;
    }
}

}  // namespace puzzle
