#pragma once

#include "puzzle/board.h"

#include <cstdint>

namespace play {

/// True when piece p's four sides equal those of cell (col, row) and the
/// cell is empty: any such cell takes the piece, not only its home.
bool PieceFits(const puzzle::Board& board, int rows, std::int32_t piece, int col, int row);

/// True when every cell of the grid holds the piece cut from it.
bool PuzzleSolved(const puzzle::Board& board, int cols, int rows);

}  // namespace play
