/*
 * Judges a board by comparing the edges and occupants of its cells with what HomeCell and
 * PieceNumber say about where a piece belongs. Nothing here changes the board.
 */
#include "play/placement.h"

namespace play {

bool PieceFits(const puzzle::Board& board, int rows, std::int32_t piece, int col, int row)
{
    if (piece < 0 || rows <= 0)
        return false;
    // The board's own cell at the piece's home supplies the piece's outline, so no separate shape
    // has to be passed in.
    const puzzle::CellIndex home = puzzle::HomeCell(piece, rows);
    const puzzle::BoardCell& shape = board.Cell(home.col, home.row);
    const puzzle::BoardCell& target = board.Cell(col, row);
    return shape.LeftEdge == target.LeftEdge && shape.RightEdge == target.RightEdge
           && shape.TopEdge == target.TopEdge && shape.BottomEdge == target.BottomEdge
           && target.Occupant == puzzle::NoPiece;
}

bool PuzzleSolved(const puzzle::Board& board, int cols, int rows)
{
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r)
            if (board.Cell(c, r).Occupant != puzzle::PieceNumber(c, r, rows))
                return false;
    return true;
}

std::vector<puzzle::CellIndex> MisplacedOnFullBoard(const puzzle::Board& board, int cols, int rows)
{
    std::vector<puzzle::CellIndex> misplaced;
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const std::int32_t occupant = board.Cell(c, r).Occupant;
            // One gap discards what was gathered so far, so an empty result means either a board
            // that is not full or a solved one.
            if (occupant < 0)
                return {};
            if (occupant != puzzle::PieceNumber(c, r, rows))
                misplaced.push_back({c, r});
        }
    }
    return misplaced;
}

}  // namespace play
