#pragma once

#include "puzzle/board.h"

#include <QPoint>
#include <QRect>
#include <cstdint>

namespace play {

/// Where a released piece ends up.
enum class Landing {
    OnCell,  ///< placed on Drop::cell
    InTray,  ///< a piece lifted off the board goes back into the stack
    Home,    ///< where it came from: its slot in the tray, or the cell it was lifted from
};

struct Drop {
    Landing where = Landing::Home;
    puzzle::CellIndex cell;  ///< for OnCell
};

/// The grid and the board that a drop is judged against.
struct DropTarget {
    const puzzle::Board& board;
    int cols = 0;
    int rows = 0;
};

/// The end of a drag from the tray, released over `onBoard`: a cell that
/// takes the piece, else back to its slot.
Drop TrayRelease(const DropTarget& target, std::int32_t piece, QPoint onBoard);

/// The end of a drag of a piece lifted off the board, released over
/// `onBoard`: a cell that takes it, else its own cell when the release was
/// over the grid; off the grid, the tray area (`tray`, both far edges
/// included) takes it into the stack, and anywhere else sends it home.
Drop BoardRelease(const DropTarget& target, std::int32_t piece, QPoint onBoard, const QRect& tray);

}  // namespace play
