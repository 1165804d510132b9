#include "puzzle/cutter.h"

#include "toolkit/flood_fill.h"
#include "puzzle/area_copy.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"

#include <algorithm>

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

int ShapeKey(const BoardCell& cell)
{
    return cell.LeftEdge << 12 | cell.RightEdge << 8 | cell.TopEdge << 4 | cell.BottomEdge;
}

}  // namespace

PieceCutter::PieceCutter(const toolkit::ImageList& maskList) : maskList_(maskList) {}

// The mould of one shape, made the long way: the outline on white, its
// outside filled grey from (5, 5), added to the moulds list with white as
// the mask colour (so the inside is what turns transparent), read back and
// removed. What the cut needs of it are the runs it paints: grey outside,
// which the final white fill turns white, and the black outline.
PieceCutter::Mould PieceCutter::MakeMould(const BoardCell& cell, toolkit::ImageList& moulds) const
{
    QImage outline = MakeBox();
    outline.fill(kWhite);
    DrawCellOutline(outline, 0, 0, cell, maskList_);
    toolkit::FloodFill(outline, kFillX, kFillY, kBlack, MouldGrey);
    const int index = moulds.AddMasked(outline, kWhite);
    const QImage entry = moulds.Entry(index);
    moulds.Delete(index);

    Mould mould;
    for (int y = 0; y < PieceBoxHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(entry.constScanLine(y));
        int x = 0;
        while (x < PieceBoxWidth) {
            const bool inside = qAlpha(row[x]) == 0;
            const bool outline = !inside && (row[x] & 0xFFFFFF) == 0;
            const int start = x;
            while (x < PieceBoxWidth && (qAlpha(row[x]) == 0) == inside
                   && (!inside && (row[x] & 0xFFFFFF) == 0) == outline)
                ++x;
            if (!inside)
                mould.push_back({static_cast<short>(y), static_cast<short>(start), static_cast<short>(x - start), outline});
        }
    }
    return mould;
}

const PieceCutter::Mould& PieceCutter::MouldFor(const BoardCell& cell, toolkit::ImageList& moulds)
{
    const int key = ShapeKey(cell);
    auto found = moulds_.find(key);
    if (found == moulds_.end())
        found = moulds_.emplace(key, MakeMould(cell, moulds)).first;
    return found->second;
}

namespace {

// What the grey mould and the white fill leave in a box: white outside the
// outline (whatever the box held there, black pixels included), the outline
// black, the inside untouched.
template <typename Mould>
void PressIntoMould(QImage& box, const Mould& mould)
{
    for (const auto& stroke : mould) {
        auto* row = reinterpret_cast<QRgb*>(box.scanLine(stroke.y));
        std::fill(row + stroke.x, row + stroke.x + stroke.length, stroke.outline ? kBlack : kWhite);
    }
}

}  // namespace

void PieceCutter::CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
                            PieceLists lists)
{
    QImage box = MakeBox();
    auto cutOne = [&](const QImage& source, QPoint corner, const Mould& mould, toolkit::ImageList& list) {
        CopyArea(source, corner, box, MouldGrey);
        PressIntoMould(box, mould);
        list.AddMasked(box, kWhite);
    };
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const Mould& mould = MouldFor(board.Cell(c, r), lists.moulds);
            const QPoint corner(CutPitchX * c, CutPitchY * r);
            cutOne(picture, corner, mould, lists.pieces);
            cutOne(background, corner, mould, lists.backgrounds);
        }
    }
}

void CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
               const toolkit::ImageList& maskList, PieceLists lists)
{
    PieceCutter(maskList).CutPieces(picture, background, board, grid, lists);
}

}  // namespace puzzle
