#include "play/drop.h"

#include "play/placement.h"

namespace play {
namespace {

// The cell under the point when it is on the grid and takes the piece.
bool TakesPiece(const DropTarget& target, std::int32_t piece, puzzle::CellIndex cell)
{
    return puzzle::IsOnGrid(cell, target.cols, target.rows)
           && PieceFits(target.board, target.rows, piece, cell.col, cell.row);
}

// QRect::contains leaves out x = left + width; the tray counts it in.
bool InTrayArea(const QRect& tray, QPoint at)
{
    return at.x() >= tray.left() && at.x() <= tray.left() + tray.width() && at.y() >= tray.top()
           && at.y() <= tray.top() + tray.height();
}

}  // namespace

Drop TrayRelease(const DropTarget& target, std::int32_t piece, QPoint onBoard)
{
    const puzzle::CellIndex cell = puzzle::CellAtBoardPoint(onBoard.x(), onBoard.y());
    if (TakesPiece(target, piece, cell))
        return {Landing::OnCell, cell};
    return {Landing::Home, {}};
}

Drop BoardRelease(const DropTarget& target, std::int32_t piece, QPoint onBoard, const QRect& tray)
{
    const puzzle::CellIndex cell = puzzle::CellAtBoardPoint(onBoard.x(), onBoard.y());
    if (TakesPiece(target, piece, cell))
        return {Landing::OnCell, cell};
    // Over the grid, a cell that refuses wins over a tray that might overlap it.
    if (!puzzle::IsOnGrid(cell, target.cols, target.rows) && InTrayArea(tray, onBoard))
        return {Landing::InTray, {}};
    return {Landing::Home, {}};
}

}  // namespace play
