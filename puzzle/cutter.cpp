#include "puzzle/cutter.h"

#include "app/toolkit/flood_fill.h"
#include "puzzle/area_copy.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"

#include <array>
#include <unordered_map>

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

enum class Part : unsigned char { Outside, Outline, Inside };

/// Which pixels of a box lie outside a cell's outline, on it, or inside it.
using Mould = std::array<Part, PieceBoxWidth * PieceBoxHeight>;

// The mould of one shape, made the long way: the outline on white, its
// outside filled grey from (5, 5), added to the moulds list with white as the
// mask colour (so the inside is what turns transparent), read back, removed.
Mould MakeMould(const BoardCell& cell, const toolkit::ImageList& maskList, toolkit::ImageList& moulds)
{
    QImage outline = MakeBox();
    outline.fill(kWhite);
    DrawCellOutline(outline, 0, 0, cell, maskList);
    toolkit::FloodFill(outline, kFillX, kFillY, kBlack, MouldGrey);
    const int index = moulds.AddMasked(outline, kWhite);
    const QImage entry = moulds.Entry(index);
    moulds.Delete(index);

    Mould mould;
    for (int y = 0; y < PieceBoxHeight; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(entry.constScanLine(y));
        for (int x = 0; x < PieceBoxWidth; ++x)
            mould[y * PieceBoxWidth + x] = qAlpha(row[x]) == 0          ? Part::Inside
                                           : (row[x] & 0xFFFFFF) == 0 ? Part::Outline
                                                                      : Part::Outside;
    }
    return mould;
}

// Every cell with the same four sides has the same mould; a 10 x 10 grid has
// at most 81 shapes, usually fewer, so each is made once per cut.
class MouldCache {
public:
    MouldCache(const toolkit::ImageList& maskList, toolkit::ImageList& moulds) : maskList_(maskList), moulds_(moulds)
    {
    }

    const Mould& For(const BoardCell& cell)
    {
        const int key = cell.LeftEdge << 12 | cell.RightEdge << 8 | cell.TopEdge << 4 | cell.BottomEdge;
        auto found = cache_.find(key);
        if (found == cache_.end())
            found = cache_.emplace(key, MakeMould(cell, maskList_, moulds_)).first;
        return found->second;
    }

private:
    const toolkit::ImageList& maskList_;
    toolkit::ImageList& moulds_;
    std::unordered_map<int, Mould> cache_;
};

// What the grey mould and the white fill leave in a box: white outside the
// outline (whatever the box held there, black pixels included), the outline
// black, the inside untouched.
void PressIntoMould(QImage& box, const Mould& mould)
{
    for (int y = 0; y < PieceBoxHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(box.scanLine(y));
        const Part* parts = mould.data() + y * PieceBoxWidth;
        for (int x = 0; x < PieceBoxWidth; ++x) {
            if (parts[x] == Part::Outside)
                row[x] = kWhite;
            else if (parts[x] == Part::Outline)
                row[x] = kBlack;
        }
    }
}

void CutOne(const QImage& source, QPoint corner, const Mould& mould, QImage& box, toolkit::ImageList& list)
{
    CopyArea(source, corner, box, MouldGrey);
    PressIntoMould(box, mould);
    list.AddMasked(box, kWhite);
}

}  // namespace

void CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
               const toolkit::ImageList& maskList, PieceLists lists)
{
    MouldCache moulds(maskList, lists.moulds);
    QImage box = MakeBox();
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const Mould& mould = moulds.For(board.Cell(c, r));
            const QPoint corner(CutPitchX * c, CutPitchY * r);
            CutOne(picture, corner, mould, box, lists.pieces);
            CutOne(background, corner, mould, box, lists.backgrounds);
        }
    }
}

}  // namespace puzzle
