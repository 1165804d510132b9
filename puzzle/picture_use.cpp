#include "puzzle/picture_use.h"

#include "puzzle/cutter.h"
#include "puzzle/whole_cut.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace puzzle {

QSize LargestGridArea()
{
    return CutArea({MaxGridSize, MaxGridSize});
}

QSize WholePictureFit(QSize upright)
{
    const QSize box = LargestGridArea();
    if (upright.width() <= box.width() && upright.height() <= box.height())
        return upright;
    // Whichever side reaches the box first decides; the other is rounded down
    // so that the result never passes the box.
    const std::int64_t w = upright.width(), h = upright.height();
    if (w * box.height() >= h * box.width())
        return {box.width(), static_cast<int>(std::max<std::int64_t>(1, h * box.width() / w))};
    return {static_cast<int>(std::max<std::int64_t>(1, w * box.height() / h)), box.height()};
}

PictureUse UsePicture(const toolkit::JpegHeader& header, bool wholePicture)
{
    return UsePicture(toolkit::UprightSize(header), wholePicture);
}

PictureUse UsePicture(QSize upright, bool wholePicture)
{
    PictureUse use;
    use.upright = upright;
    use.used = wholePicture ? WholePictureFit(use.upright) : use.upright;
    use.scaled = use.used != use.upright;
    use.grid = GridFromPictureSize(use.used.width(), use.used.height());
    // The fit finds the grid; its pieces then show the whole picture.
    if (use.scaled && use.grid.columns >= 1 && use.grid.rows >= 1) {
        const WholeCut cut = CoverShownArea(use.upright, use.grid);
        use.used = cut.used;
        use.offset = cut.offset;
    }
    return use;
}

QRect CutPart(const PictureUse& use)
{
    if (!use.scaled)
        return QRect(QPoint(0, 0), CutArea(use.grid).boundedTo(use.used).expandedTo(QSize(0, 0)));
    const QRect shown = ShownArea(use.grid).translated(-use.offset) & QRect(QPoint(0, 0), use.used);
    if (shown.isEmpty())
        return {};
    // Back in the upright picture's pixels, rounded outward.
    const auto back = [](int at, int upright, int used, bool up) {
        const double exact = double(at) * upright / used;
        return std::clamp(static_cast<int>(up ? std::ceil(exact - 1e-9) : std::floor(exact + 1e-9)), 0, upright);
    };
    const QSize upright = use.upright, used = use.used;
    return QRect(QPoint(back(shown.left(), upright.width(), used.width(), false),
                        back(shown.top(), upright.height(), used.height(), false)),
                 QPoint(back(shown.right() + 1, upright.width(), used.width(), true) - 1,
                        back(shown.bottom() + 1, upright.height(), used.height(), true) - 1));
}

bool CutLeavesOut(const PictureUse& use)
{
    // A grid the rule did not cap leaves less than a column's (a row's) pitch
    // beside its last piece; only a capped one can leave out a whole piece's
    // worth or more.
    const QSize area = CutArea(use.grid);
    return use.used.width() - area.width() >= CutPitchX || use.used.height() - area.height() >= CutPitchY;
}

}  // namespace puzzle
