/*
 * Maps pixels between stored and upright places by one formula per orientation. The rectangle and
 * the copy both build on StoredPoint, so they agree with it; sizes passed along are always the
 * stored ones.
 */
#include "toolkit/orientation.h"

#include <algorithm>

namespace toolkit {

bool TurnsQuarter(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

QSize UprightOf(int orientation, QSize stored)
{
    return TurnsQuarter(orientation) ? stored.transposed() : stored;
}

QPoint StoredPoint(int orientation, QSize stored, QPoint upright)
{
    const int w = stored.width(), h = stored.height();
    const int x = upright.x(), y = upright.y();
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    // In a stored 4 x 3 picture, upright (0, 0) shows stored (0, 2), the bottom-left pixel.
    case 6: return {y, h - 1 - x};
    case 7: return {w - 1 - y, h - 1 - x};
    case 8: return {w - 1 - y, x};
    default: return {x, y};
    }
}

QPoint UprightPoint(int orientation, QSize stored, QPoint storedPoint)
{
    const int w = stored.width(), h = stored.height();
    const int x = storedPoint.x(), y = storedPoint.y();
    switch (orientation) {
    case 2: return {w - 1 - x, y};
    case 3: return {w - 1 - x, h - 1 - y};
    case 4: return {x, h - 1 - y};
    case 5: return {y, x};
    // Undoes the case above: stored (0, 2) of 4 x 3 goes back to (0, 0). Orientations 6 and 8 turn
    // opposite ways, so their formulas cannot be shared between the two functions.
    case 6: return {h - 1 - y, x};
    case 7: return {h - 1 - y, w - 1 - x};
    case 8: return {y, w - 1 - x};
    default: return {x, y};
    }
}

QRect StoredRect(int orientation, QSize stored, QRect upright)
{
    // An empty rectangle's right edge lies before its left, and the sorting below would make it a
    // filled one.
    if (upright.isEmpty())
        return {};
    // Opposite corners stay opposite under any turn or mirroring, but may trade places, hence the
    // min and max.
    const QPoint a = StoredPoint(orientation, stored, upright.topLeft());
    const QPoint b = StoredPoint(orientation, stored, upright.bottomRight());
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QImage UprightCopy(const QImage& stored, int orientation)
{
    const QImage source = stored.convertToFormat(QImage::Format_RGB32);
    QImage upright(UprightOf(orientation, source.size()), QImage::Format_RGB32);
    for (int y = 0; y < upright.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(upright.scanLine(y));
        for (int x = 0; x < upright.width(); ++x)
            row[x] = source.pixel(StoredPoint(orientation, source.size(), {x, y}));
    }
    return upright;
}

}  // namespace toolkit
