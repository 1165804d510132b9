#include "puzzle/cutter.h"

#include "app/toolkit/flood_fill.h"
#include "puzzle/area_copy.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"

namespace puzzle {
namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
/// Outside every outline: where each fill starts.
constexpr int kFillX = 5;
constexpr int kFillY = 5;

QImage MakeBox()
{
    return QImage(PieceBoxWidth, PieceBoxHeight, QImage::Format_RGB32);
}

struct Boxes {
    QImage cut = MakeBox();
    QImage outline = MakeBox();
    QImage background = MakeBox();
};

// The outline alone would not do as a mould for the final white fill: black
// pixels of the picture outside it could stop that fill. So the outside is
// first made one uniform grey, which only the outline can stop.
void CutOne(const QImage& picture, const QImage& background, const BoardCell& cell, QPoint corner,
            const toolkit::ImageList& maskList, PieceLists lists, Boxes& boxes)
{
    CopyArea(picture, corner, boxes.cut, MouldGrey);
    CopyArea(background, corner, boxes.background, MouldGrey);

    boxes.outline.fill(kWhite);
    DrawCellOutline(boxes.outline, 0, 0, cell, maskList);
    toolkit::FloodFill(boxes.outline, kFillX, kFillY, kBlack, MouldGrey);
    const int mould = lists.moulds.AddMasked(boxes.outline, kWhite);
    lists.moulds.Draw(boxes.cut, 0, 0, mould, toolkit::DrawStyle::Transparent);
    lists.moulds.Draw(boxes.background, 0, 0, mould, toolkit::DrawStyle::Transparent);
    lists.moulds.Delete(mould);

    toolkit::FloodFill(boxes.cut, kFillX, kFillY, kBlack, kWhite);
    lists.pieces.AddMasked(boxes.cut, kWhite);
    toolkit::FloodFill(boxes.background, kFillX, kFillY, kBlack, kWhite);
    lists.backgrounds.AddMasked(boxes.background, kWhite);
}

}  // namespace

void CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
               const toolkit::ImageList& maskList, PieceLists lists)
{
    Boxes boxes;
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r)
            CutOne(picture, background, board.Cell(c, r), {CutPitchX * c, CutPitchY * r}, maskList, lists, boxes);
}

}  // namespace puzzle
