#pragma once

#include "toolkit/image_list.h"
#include "puzzle/board.h"
#include "puzzle/geometry.h"

#include <QImage>
#include <QSize>
#include <functional>
#include <unordered_map>
#include <vector>

namespace puzzle {

/// Opaque near-white: the outside of a piece's mould during the cut, and what
/// a piece shows wherever its box reaches past the picture or the background.
constexpr QRgb MouldGrey = 0xFFFEFEFEu;

/// The two lists a cut fills.
struct PieceLists {
    toolkit::ImageList& pieces;       ///< one entry per piece: the picture inside its outline
    toolkit::ImageList& backgrounds;  ///< one entry per piece: the background inside its outline
};

/// The top-left area of the picture (and of the background) that the cut
/// reads: the last column's and row's boxes end there.
inline QSize CutArea(GridSize grid)
{
    return {CutPitchX * (grid.columns - 1) + PieceBoxWidth, CutPitchY * (grid.rows - 1) + PieceBoxHeight};
}

/// Cuts pieces from pictures. Each cell shape's mould is made once, the first
/// time the shape comes up, and kept: the outline templates never change.
class PieceCutter {
public:
    explicit PieceCutter(const toolkit::ImageList& maskList);

    /// Cuts every cell of the grid into empty lists: entry PieceNumber(c, r)
    /// of lists.pieces and lists.backgrounds. Both take their 113 x 99 box at
    /// (71c, 58r) of the picture and of the background, keep the inside of
    /// the cell's outline with the black outline, and turn the outside and
    /// every pure white pixel transparent.
    void CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
                   PieceLists lists);

    /// Rows `top` to `top + rows - 1` of a picture (fewer at its bottom, a
    /// null image below it), row 0 being picture row `top`.
    using PictureBand = std::function<QImage(int top, int rows)>;
    /// The same cut, reading the picture one row of pieces at a time, from
    /// the top down: a picture decoded as it is cut is never held whole.
    /// When a band cannot be read, both lists are left empty.
    void CutPieces(const PictureBand& picture, const QImage& background, const Board& board, GridSize grid,
                   PieceLists lists);

    const toolkit::ImageList& MaskList() const { return maskList_; }

private:
    /// A run of box pixels that the mould turns white (outside) or black (outline).
    struct Stroke {
        short y;
        short x;
        short length;
        bool outline;
    };
    using Mould = std::vector<Stroke>;

    const Mould& MouldFor(const BoardCell& cell);
    Mould MakeMould(const BoardCell& cell);

    const toolkit::ImageList& maskList_;
    QImage outlineBox_;  ///< where each new shape's outline is drawn and filled
    std::unordered_map<int, Mould> moulds_;
};

/// The same cut with a cutter of its own.
void CutPieces(const QImage& picture, const QImage& background, const Board& board, GridSize grid,
               const toolkit::ImageList& maskList, PieceLists lists);

}  // namespace puzzle
