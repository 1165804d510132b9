/*
 * Fits a whole picture to a grid: CoverShownArea works out the scaled size and its place in the
 * cut area, and PlaceForCut copies the scaled picture there over a grey ground. Both use the cut
 * area's coordinates, in which the offset can be negative.
 */
#include "puzzle/whole_cut.h"

#include "puzzle/cutter.h"
#include "puzzle/geometry.h"

#include <algorithm>
#include <cstdint>

namespace puzzle {
namespace {

// a * b / c, rounded to the nearest.
std::int64_t ScaledRound(std::int64_t a, std::int64_t b, std::int64_t c)
{
    // Adding half the divisor before dividing rounds non-negative values: 5 * 1 / 2 becomes 12 / 4
    // = 3.
    return (2 * a * b + c) / (2 * c);
}

}  // namespace

QRect ShownArea(GridSize grid)
{
    // The border pieces' flat sides are drawn on the core's lines.
    return QRect(QPoint(CoreLeft, CoreTop),
                 QPoint(CutPitchX * (grid.columns - 1) + CoreRight, CutPitchY * (grid.rows - 1) + CoreBottom));
}

WholeCut CoverShownArea(QSize upright, GridSize grid)
{
    if (grid.columns < 1 || grid.rows < 1 || upright.width() < 1 || upright.height() < 1)
        return {};
    const QRect shown = ShownArea(grid);
    const std::int64_t w = upright.width(), h = upright.height();
    const std::int64_t sw = shown.width(), sh = shown.height();
    QSize used;
    if (sw * h >= sh * w)  // relatively higher than the area: the width decides
        used = QSize(static_cast<int>(sw), static_cast<int>(std::max(sh, ScaledRound(h, sw, w))));
    else
        used = QSize(static_cast<int>(std::max(sw, ScaledRound(w, sh, h))), static_cast<int>(sh));
    // For a shown area of 200 x 100, a 400 x 300 picture becomes 200 x 150 and is moved up by 25.
    const QPoint sliver((used.width() - shown.width()) / 2, (used.height() - shown.height()) / 2);
    return {used, shown.topLeft() - sliver};
}

QImage PlaceForCut(const QImage& used, QPoint offset, GridSize grid)
{
    QImage area(CutArea(grid), QImage::Format_RGB32);
    area.fill(MouldGrey);
    const QImage source = used.convertToFormat(QImage::Format_RGB32);
    // Clipped to the area, so that the rows and columns copied exist on both sides even where the
    // picture reaches past it.
    const QRect placed = QRect(offset, source.size()) & area.rect();
    for (int y = placed.top(); y <= placed.bottom(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - offset.y())) + placed.left() - offset.x();
        std::copy_n(from, placed.width(), reinterpret_cast<QRgb*>(area.scanLine(y)) + placed.left());
    }
    return area;
}

}  // namespace puzzle
