/*
 * Blends each pixel in place using its own alpha, then drops the alpha channel.
 */
#include "toolkit/over_white.h"

namespace toolkit {

void LayOverWhite(QImage& picture)
{
    picture.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = OverWhite(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(row[x]));
    }
    // Every pixel is opaque by now, so relabelling the format is enough.
    picture.reinterpretAsFormat(QImage::Format_RGB32);
}

}  // namespace toolkit
