/*
 * Computes the sizes and frame positions of the board's pictures and draws them. A board picture
 * starts from the background, either copied into new pixels or drawn over in place, then receives
 * the cell outlines and last the side panel frame. The waiting picture gets frames only, and the
 * hint picture is put together from the cut pieces.
 */
#include "puzzle/board_picture.h"

#include "toolkit/backed_image.h"
#include "puzzle/area_copy.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"

#include <algorithm>

namespace puzzle {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;

// Both ends are inclusive; a line wholly beside the picture has from > to after clipping and draws
// nothing.
void DrawHorizontal(QImage& picture, int y, int from, int to)
{
    if (y < 0 || y >= picture.height())
        return;
    from = std::max(from, 0);
    to = std::min(to, picture.width() - 1);
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    if (from <= to)
        std::fill(row + from, row + to + 1, kBlack);
}

void DrawVertical(QImage& picture, int x, int from, int to)
{
    if (x < 0 || x >= picture.width())
        return;
    from = std::max(from, 0);
    to = std::min(to, picture.height() - 1);
    for (int y = from; y <= to; ++y)
        reinterpret_cast<QRgb*>(picture.scanLine(y))[x] = kBlack;
}

}  // namespace

FrameCorners SidePanelFrame(int windowWidth)
{
    return {{windowWidth - 169, 1}, {windowWidth - 47, 498}};
}

FrameCorners BoardFrame(int windowWidth, int rows)
{
    return {{22, 20}, {windowWidth - 193, CellPitchY * rows + 20}};
}

void DrawFrame(QImage& picture, FrameCorners frame)
{
    // The second corner is exclusive: BoardFrame(898, 10), with corners (22, 20) and (705, 580),
    // has its right side at x = 704 and its bottom at y = 579.
    const int left = frame.first.x();
    const int top = frame.first.y();
    const int right = frame.second.x() - 1;
    const int bottom = frame.second.y() - 1;
    if (right < left || bottom < top)
        return;
    DrawHorizontal(picture, top, left, right);
    DrawHorizontal(picture, bottom, left, right);
    DrawVertical(picture, left, top, bottom);
    DrawVertical(picture, right, top, bottom);
}

QPoint WaitingTextPosition(int windowWidth, int rows)
{
    // A width of 898 and 10 rows give x = 21 + 252 = 273 and y = 19 + 272 = 291, the half of 543
    // going to the even 272.
    return {21 + HalvedToEven(windowWidth - 394), 19 + HalvedToEven(CellPitchY * rows - 17)};
}

QSize BoardPictureSize(GridSize grid)
{
    // The minimum of 520 holds up to 8 rows, where 56 * 8 + 56 is only 504, and leaves room for
    // the side panel frame, whose lowest line is y = 497.
    return {CellPitchX * grid.columns + 218, std::max(CellPitchY * grid.rows + 56, 520)};
}

QSize HintPictureSize(GridSize grid)
{
    return {CellPitchX * grid.columns + 40, CellPitchY * grid.rows + 136};
}

namespace {

// Row by row, unlike every other grid loop.
void DrawOutlinesAndFrame(QImage& picture, const Board& board, GridSize grid, const toolkit::ImageList& maskList,
                          int windowWidth)
{
    for (int r = 0; r < grid.rows; ++r)
        for (int c = 0; c < grid.columns; ++c)
            DrawCellOutline(picture, CellPitchX * c, CellPitchY * r, board.Cell(c, r), maskList);
    DrawFrame(picture, SidePanelFrame(windowWidth));
}

}  // namespace

QImage DrawWaitingPicture(const QImage& background, int windowWidth, int rows)
{
    // An RGB32 background is shared here, not copied; the first write through scanLine detaches,
    // so the caller's picture stays as it was.
    QImage picture = background.convertToFormat(QImage::Format_RGB32);
    DrawFrame(picture, SidePanelFrame(windowWidth));
    DrawFrame(picture, BoardFrame(windowWidth, rows));
    return picture;
}

QImage DrawBoardPicture(const QImage& background, const Board& board, GridSize grid,
                        const toolkit::ImageList& maskList, int windowWidth)
{
    QImage picture = toolkit::BackedImage(BoardPictureSize(grid), QImage::Format_RGB32);
    CopyArea(background, {0, 0}, picture, kWhite);
    DrawOutlinesAndFrame(picture, board, grid, maskList, windowWidth);
    return picture;
}

QImage DrawBoardPictureOver(QImage background, const Board& board, GridSize grid,
                            const toolkit::ImageList& maskList, int windowWidth)
{
    const QSize size = BoardPictureSize(grid);
    if (background.format() != QImage::Format_RGB32 || background.width() != size.width() ||
        background.height() < size.height())
        return DrawBoardPicture(background, board, grid, maskList, windowWidth);
    // The picture is the background's top rows, in the background's own
    // pixels; they are given back when the last copy of the picture goes.
    auto* held = new QImage(std::move(background));
    uchar* pixels = held->bits();  // a copy of its own if someone else shares it
    // The picture borrows the pixels of held, which therefore lives on the heap until the cleanup
    // function deletes it. The row stride is read after bits(), since a detached copy may have
    // another.
    QImage picture(
        pixels, size.width(), size.height(), held->bytesPerLine(), QImage::Format_RGB32,
        [](void* image) { delete static_cast<QImage*>(image); }, held);
    DrawOutlinesAndFrame(picture, board, grid, maskList, windowWidth);
    return picture;
}

// Entries are looked up by PieceNumber, so the list must be in column-by-column order, as
// PieceCutter leaves it.
QImage DrawHintPicture(const toolkit::ImageList& pieces, GridSize grid)
{
    QImage picture(HintPictureSize(grid), QImage::Format_RGB32);
    picture.fill(kWhite);
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r)
            pieces.Draw(picture, CellPitchX * c, CellPitchY * r, PieceNumber(c, r, grid.rows),
                        toolkit::DrawStyle::Transparent);
    return picture;
}

}  // namespace puzzle
