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

// The mould of one shape: the outline on white with its outside filled grey
// from (5, 5). What the cut needs of it are the runs it paints: the grey
// outside, which the final white fill turns white, and the black outline.
// The inside is what stays white.
PieceCutter::Mould PieceCutter::MakeMould(const BoardCell& cell)
{
    if (outlineBox_.isNull())
        outlineBox_ = MakeBox();
    outlineBox_.fill(kWhite);
    DrawCellOutline(outlineBox_, 0, 0, cell, maskList_);
    toolkit::FloodFill(outlineBox_, kFillX, kFillY, kBlack, MouldGrey);

    enum class Kind { Inside, Outline, Outside };
    const auto kindOf = [](QRgb pixel) {
        const QRgb colour = pixel & 0xFFFFFFu;
        return colour == 0xFFFFFFu ? Kind::Inside : colour == 0 ? Kind::Outline : Kind::Outside;
    };
    Mould mould;
    for (int y = 0; y < PieceBoxHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(outlineBox_.constScanLine(y));
        int x = 0;
        while (x < PieceBoxWidth) {
            const Kind kind = kindOf(row[x]);
            const int start = x;
            while (x < PieceBoxWidth && kindOf(row[x]) == kind)
                ++x;
            if (kind != Kind::Inside)
                mould.push_back({static_cast<short>(y), static_cast<short>(start), static_cast<short>(x - start),
                                 kind == Kind::Outline});
        }
    }
    return mould;
}

const PieceCutter::Mould& PieceCutter::MouldFor(const BoardCell& cell)
{
    const int key = ShapeKey(cell);
    auto found = moulds_.find(key);
    if (found == moulds_.end())
        found = moulds_.emplace(key, MakeMould(cell)).first;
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

// The pixels of a box that a mould leaves to the picture, outline included.
template <typename Mould>
std::size_t KeptPixels(const Mould& mould)
{
    std::size_t whitened = 0;
    for (const auto& stroke : mould)
        whitened += stroke.outline ? 0 : static_cast<std::size_t>(stroke.length);
    return static_cast<std::size_t>(PieceBoxWidth) * PieceBoxHeight - whitened;
}

}  // namespace

void PieceCutter::CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
                            PieceLists lists)
{
    const auto band = [&](int top, int rows) {
        if (top >= picture.height())
            return QImage();
        return QImage(picture.constScanLine(top), picture.width(), std::min(rows, picture.height() - top),
                      picture.bytesPerLine(), picture.format());
    };
    CutPieces(band, background, board, grid, lists);
}

void PieceCutter::CutPieces(const PictureBand& picture, const QImage& background, const Board& board, GridSize grid,
                            PieceLists lists)
{
    // A piece keeps at most what its mould does not turn white (less where
    // the picture itself is pure white): room for every piece is made at once.
    std::size_t kept = 0;
    for (int c = 0; c < grid.columns; ++c)
        for (int r = 0; r < grid.rows; ++r)
            kept += KeptPixels(MouldFor(board.Cell(c, r)));
    lists.pieces.Reserve(kept);
    lists.backgrounds.Reserve(kept);

    QImage box = MakeBox();
    auto cutOne = [&](const QImage& source, QPoint corner, const Mould& mould, toolkit::ImageList& list) {
        CopyArea(source, corner, box, MouldGrey);
        PressIntoMould(box, mould);
        list.AddMasked(box, kWhite);
    };
    // Cut a row of pieces at a time, then numbered a column at a time.
    std::vector<int> order(static_cast<std::size_t>(grid.columns * grid.rows));
    try {
        for (int r = 0; r < grid.rows; ++r) {
            const int top = CutPitchY * r;
            const QImage band = picture(top, PieceBoxHeight);
            for (int c = 0; c < grid.columns; ++c) {
                const Mould& mould = MouldFor(board.Cell(c, r));
                cutOne(band, {CutPitchX * c, 0}, mould, lists.pieces);
                cutOne(background, {CutPitchX * c, top}, mould, lists.backgrounds);
                order[static_cast<std::size_t>(PieceNumber(c, r, grid.rows))] = r * grid.columns + c;
            }
        }
    } catch (...) {
        // A picture that fails part way leaves no piece at all.
        lists.pieces.Clear();
        lists.backgrounds.Clear();
        throw;
    }
    lists.pieces.Reorder(order);
    lists.backgrounds.Reorder(order);
}

void CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
               const toolkit::ImageList& maskList, PieceLists lists)
{
    PieceCutter(maskList).CutPieces(picture, background, board, grid, lists);
}

}  // namespace puzzle
