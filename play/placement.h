#pragma once

#include "puzzle/board.h"

#include <QRect>
#include <cstdint>
#include <vector>

namespace play {

/// True when piece p's four sides equal those of cell (col, row) and the
/// cell is empty: any such cell takes the piece, not only its home.
bool PieceFits(const puzzle::Board& board, int rows, std::int32_t piece, int col, int row);

/// True when every cell of the grid holds the piece cut from it.
bool PuzzleSolved(const puzzle::Board& board, int cols, int rows);

/// The cells of a full board that hold a piece cut from another cell,
/// column by column; empty while any cell of the grid is empty.
std::vector<puzzle::CellIndex> MisplacedOnFullBoard(const puzzle::Board& board, int cols, int rows);

/// A cell's core on the board: the part that every piece of it covers.
inline QRect CellCore(puzzle::CellIndex cell)
{
    return {cell.col * puzzle::CellPitchX + puzzle::CoreLeft, cell.row * puzzle::CellPitchY + puzzle::CoreTop,
            puzzle::CoreRight - puzzle::CoreLeft + 1, puzzle::CoreBottom - puzzle::CoreTop + 1};
}

}  // namespace play
