#include "chooser/preview_marking.h"

#include "chooser/preview_fit.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace chooser {
namespace {

// Half as bright: the left-out part stays recognisable, but plainly not the
// puzzle's.
QRgb Dimmed(QRgb pixel)
{
    return qRgb(qRed(pixel) / 2, qGreen(pixel) / 2, qBlue(pixel) / 2);
}

int Scaled(int length, int to, int from)
{
    return from <= 0 ? 0 : static_cast<int>(std::lround(double(length) * to / from));
}

}  // namespace

QRect PreviewCutPart(QSize preview, const puzzle::PictureUse& use)
{
    const QRect whole(QPoint(0, 0), preview);
    // A refused picture becomes no puzzle at all: the reason says so instead.
    // The corner cut is marked only where it leaves out more than the grid
    // rule's margins; a scaled picture wherever its sliver shows.
    if ((!use.scaled && !puzzle::CutLeavesOut(use)) || !IsAcceptableGrid(use.grid.columns, use.grid.rows))
        return whole;
    const QRect part = puzzle::CutPart(use);
    const int left = Scaled(part.left(), preview.width(), use.upright.width());
    const int top = Scaled(part.top(), preview.height(), use.upright.height());
    const int right = Scaled(part.right() + 1, preview.width(), use.upright.width());
    const int bottom = Scaled(part.bottom() + 1, preview.height(), use.upright.height());
    const QRect kept(QPoint(left, top), QSize(right - left, bottom - top).expandedTo(QSize(1, 1)));
    return kept & whole;
}

QImage MarkCutPart(const QImage& preview, const puzzle::PictureUse& use)
{
    const QRect kept = PreviewCutPart(preview.size(), use);
    if (preview.isNull() || kept == preview.rect())
        return preview;
    QImage marked = preview.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < marked.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(marked.scanLine(y));
        for (int x = 0; x < marked.width(); ++x)
            if (!kept.contains(x, y))
                row[x] = Dimmed(row[x]);
    }
    return marked;
}

QString RefusalReason(puzzle::GridSize grid)
{
    if (IsAcceptableGrid(grid.columns, grid.rows))
        return {};
    return QCoreApplication::translate("TForm2", "Too small: a puzzle needs 3 x 3.");
}

}  // namespace chooser
