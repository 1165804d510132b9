#pragma once

#include "puzzle/board.h"
#include "puzzle/piece_stack.h"

#include <string>

namespace play {

/// What a screen reader says of the tray: "9 pieces left", "1 piece left",
/// "No pieces left".
std::string TrayText(const puzzle::TrayStack& tray);

/// What it says of the board: how many pieces are placed and, while the
/// keyboard's cursor is on show, where it stands and what is there.
std::string BoardText(const puzzle::Board& board, int cols, int rows, const puzzle::CellIndex* cursor);

/// What it says of a full board that is not the picture: "The board is
/// full, but 2 pieces are not in their places".
std::string MisplacedText(int count);

}  // namespace play
