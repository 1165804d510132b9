/*
 * Lists the grids a picture can be cut into and works out the size and offset used for the chosen
 * one. The two-argument UsePicture gives the largest grid, and smaller ones are found by shrinking
 * the picture along its longer side. A choice that is not on the list falls back to the largest
 * grid. EarlierScaledUse makes the same checks but scales the whole picture, where UsePicture
 * takes its cut from CoverShownArea.
 */
#include "puzzle/grid_choice.h"

#include "toolkit/jpeg_file.h"
#include "puzzle/whole_cut.h"

#include <algorithm>
#include <cstdint>

namespace puzzle {
namespace {

// GridFromPictureSize's rule: a margin, then so many pixels a column or a row.
constexpr std::int64_t kMargin = 10;
constexpr std::int64_t kColumnPixels = 71;
constexpr std::int64_t kRowPixels = 59;

// One pixel short of the next count: 4 columns give 10 + 71 * 5 - 1 = 364, and 365 would already
// make 5.
std::int64_t LongestFor(std::int64_t count, std::int64_t pitch)
{
    return kMargin + pitch * (count + 1) - 1;
}

std::int64_t ShortestFor(std::int64_t count, std::int64_t pitch)
{
    return kMargin + pitch * count;
}

// Pictures as wide as they are high or wider go by columns.
bool ByColumns(QSize upright)
{
    return upright.width() >= upright.height();
}

// The largest size of the picture's shape with `count` along its leading
// side, the other side kept under the cap where the count allows.
QSize SizeWithCount(QSize upright, int count)
{
    // Both sides must be at least 1: lead is a divisor, and clamp needs an upper bound no lower
    // than 1.
    const bool byColumns = ByColumns(upright);
    const std::int64_t lead = byColumns ? upright.width() : upright.height();
    const std::int64_t other = byColumns ? upright.height() : upright.width();
    const std::int64_t pitch = byColumns ? kColumnPixels : kRowPixels;
    const std::int64_t otherCap = LongestFor(MaxGridSize, byColumns ? kRowPixels : kColumnPixels);
    std::int64_t length = std::min(lead, LongestFor(count, pitch));
    // Shrinks further when the other side would pass its cap, but not below what the count needs.
    // A 3000 x 3000 picture with count 9 starts at 719, passes the cap of 658 and ends at 658 x
    // 658, a 9 x 10 grid; with count 10 it stops at 720.
    if (length * other / lead > otherCap)
        length = std::max(ShortestFor(count, pitch), otherCap * lead / other);
    const std::int64_t across = std::clamp<std::int64_t>(length * other / lead, 1, other);
    return byColumns ? QSize(static_cast<int>(length), static_cast<int>(across))
                     : QSize(static_cast<int>(across), static_cast<int>(length));
}

GridSize GridOf(QSize size)
{
    return GridFromPictureSize(size.width(), size.height());
}

bool IsOffered(QSize upright, bool wholePicture, GridSize grid)
{
    const std::vector<GridSize> offered = OfferedGrids(upright, wholePicture);
    return std::any_of(offered.begin(), offered.end(), [&](GridSize g) { return SameGrid(g, grid); });
}

}  // namespace

std::vector<GridSize> OfferedGrids(QSize upright, bool wholePicture)
{
    std::vector<GridSize> grids;
    if (upright.width() < 1 || upright.height() < 1)
        return grids;
    const GridSize largest = UsePicture(upright, wholePicture).grid;
    const int top = ByColumns(upright) ? largest.columns : largest.rows;
    // Sizes grow with the count, so comparing with the last grid is enough to drop repeats.
    for (int count = 1; count < top; ++count) {
        const GridSize grid = GridOf(SizeWithCount(upright, count));
        if (IsPlayableGrid(grid) && (grids.empty() || !SameGrid(grids.back(), grid)))
            grids.push_back(grid);
    }
    if (IsPlayableGrid(largest))
        grids.push_back(largest);
    return grids;
}

QSize ScaledSizeForGrid(QSize upright, GridSize grid)
{
    const QSize fit = WholePictureFit(upright);
    // The whole-picture fit is preferred when it changes the size and yields this grid; otherwise
    // the size is rebuilt from the leading count.
    if (fit != upright && SameGrid(GridOf(fit), grid))
        return fit;
    return SizeWithCount(upright, ByColumns(upright) ? grid.columns : grid.rows);
}

PictureUse EarlierScaledUse(QSize upright, bool wholePicture, GridSize chosen)
{
    PictureUse use = UsePicture(upright, wholePicture);
    if (use.scaled) {
        use.used = WholePictureFit(upright);
        use.offset = QPoint(0, 0);
    }
    if (SameGrid(chosen, use.grid))
        return use;
    if (!IsOffered(upright, wholePicture, chosen))
        return use;
    use.used = ScaledSizeForGrid(upright, chosen);
    use.scaled = true;
    use.grid = GridOf(use.used);
    return use;
}

PictureUse UsePicture(QSize upright, bool wholePicture, GridSize chosen)
{
    PictureUse use = UsePicture(upright, wholePicture);
    // False both for the largest grid and for one that is not offered; either way the default use
    // is returned unchanged.
    const bool smaller = !SameGrid(chosen, use.grid) && IsOffered(upright, wholePicture, chosen);
    // The largest grid: the top-left corner of the picture at its own size,
    // or the whole-picture fit's grid, already cut whole.
    if (!smaller)
        return use;
    use.grid = chosen;
    const WholeCut cut = CoverShownArea(upright, use.grid);
    use.used = cut.used;
    use.offset = cut.offset;
    use.scaled = true;
    return use;
}

PictureUse UsePicture(const toolkit::JpegHeader& header, bool wholePicture, GridSize chosen)
{
    return UsePicture(toolkit::UprightSize(header), wholePicture, chosen);
}

PictureUse EarlierScaledUse(const toolkit::JpegHeader& header, bool wholePicture, GridSize chosen)
{
    return EarlierScaledUse(toolkit::UprightSize(header), wholePicture, chosen);
}

}  // namespace puzzle
