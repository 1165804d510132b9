/*
 * Computes every place in the main window from the grid's columns and rows. The board's width
 * shifts all the controls sideways as one block, while their heights are fixed. The two panels are
 * then derived from the window's width, so the window size has to be set before them. A 10 x 10
 * grid gives a window of 895 x 600.
 */
#include "app/window_layout.h"

#include "puzzle/geometry.h"

#include <algorithm>

namespace {

// Short enough grids still get a window tall enough for the side panel.
constexpr int kMinimumHeight = 520;

// Right and bottom bounds exclusive, as the window's shape takes them.
QRect Spanning(int left, int top, int right, int bottom)
{
    // QRect takes a size, not a far corner: left 21 and right 704 give a width of 683, whose last
    // column is 703.
    return QRect(left, top, right - left, bottom - top);
}

}  // namespace

MainWindowLayout LayOutMainWindow(puzzle::GridSize grid)
{
    const int boardWidth = puzzle::CellPitchX * grid.columns;
    const int boardHeight = puzzle::CellPitchY * grid.rows;
    MainWindowLayout layout;
    // The floor acts on short grids only: ten rows need 600 and keep it, while a board 400 high
    // would need 440 and gets 520.
    layout.window = {boardWidth + 215, std::max(boardHeight + 40, kMinimumHeight)};
    layout.face = {boardWidth + 218, std::max(boardHeight + 41, kMinimumHeight)};
    layout.look = {boardWidth + 80, 220};
    layout.lamp = {boardWidth + 80, 265};
    layout.settings = {boardWidth + 80, 310};
    layout.web = {boardWidth + 80, 355};
    layout.logo = {boardWidth + 49, 417};
    layout.question = {boardWidth + 76, 10};
    layout.muted = {boardWidth + 54, 10};
    layout.games = {boardWidth + 54, 320};
    layout.minimize = {boardWidth + 98, 10};
    layout.close = {boardWidth + 120, 10};
    layout.clock = {boardWidth + 68, 45};
    layout.tray = {boardWidth + 51, 95};
    layout.waitingCount = {boardWidth + 53, 200};
    layout.edgesFirst = {boardWidth + 114, 200};
    layout.pieceBox = {boardWidth + 137, 200};
    layout.boardPanel = BoardPanel(layout.window.width(), grid.rows);
    layout.sidePanel = SidePanel(layout.window.width());
    return layout;
}

QRect BoardPanel(int windowWidth, int rows)
{
    return Spanning(21, 19, windowWidth - 191, puzzle::CellPitchY * rows + 22);
}

QRect SidePanel(int windowWidth)
{
    // At a width of 895 this spans 725 to 850, and the board panel ends at 704: the gap of 21
    // holds at any width, as both count from the right edge.
    return Spanning(windowWidth - 170, 0, windowWidth - 45, 500);
}
