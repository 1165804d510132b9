/*
 * Decides by comparing board cells whether a piece may be dropped and whether the puzzle is done.
 * A piece carries no shape of its own here: its outline is the four edge codes of its home cell.
 */
#include "puzzle/placement.h"

namespace puzzle {

bool PieceFits(const Board& board, int rows, std::int32_t piece, int col, int row)
{
    if (piece < 0 || rows <= 0)
        return false;
    const CellIndex home = HomeCell(piece, rows);
    const BoardCell& shape = board.Cell(home.col, home.row);
    const BoardCell& target = board.Cell(col, row);
    // Only the shape counts, so a piece also fits a foreign cell with the same four codes.
    return shape.LeftEdge == target.LeftEdge && shape.RightEdge == target.RightEdge
           && shape.TopEdge == target.TopEdge && shape.BottomEdge == target.BottomEdge
           && target.Occupant == NoPiece;
}

bool PuzzleSolved(const Board& board, int cols, int rows)
{
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (board.Cell(c, r).Occupant != PieceNumber(c, r, rows))
                return false;
    return true;
}

}  // namespace puzzle
