#pragma once

#include "toolkit/image_list.h"
#include "puzzle/board.h"
#include "puzzle/cutter.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"
#include "puzzle/piece_stack.h"
#include "puzzle/random.h"

#include <QImage>
#include <string>

class TMyPanel;

/// The game's state for the whole run, held by the one main window. Start-up
/// sets it, the handlers read and write it, shutdown releases it.
struct MainWindowState {
    std::string ImagePath;       ///< current picture; bytes exactly as stored in settings.dat
    std::string BackgroundPath;  ///< picture behind the window face
    QImage BoardBackground;      ///< BackgroundPath decoded by the last layout
    QImage PieceBuffer;          ///< the piece window paints through this
    TMyPanel* PieceWindow = nullptr;

    /// The player's choice of the whole picture (choices.dat), as the
    /// current layout and its builds use it.
    bool WholePicture = false;
    /// The grid the player chose for the current picture (grids.dat): an
    /// offered grid below the largest cuts the picture scaled down whole;
    /// 0 x 0, or a grid the picture does not offer, gives its largest.
    puzzle::GridSize ChosenGrid;

    int ColCount = 6;
    int RowCount = 6;
    puzzle::Board Board;
    puzzle::RandomGenerator Random;

    toolkit::ImageList MaskList = puzzle::MakeOutlineTemplates();  ///< outline templates by number
    toolkit::ImageList ImageList1 {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};    ///< piece p's picture
    toolkit::ImageList ImageList_bg {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};  ///< background under piece p
    puzzle::PieceCutter Cutter {MaskList};  ///< keeps each cell shape's mould from build to build

    puzzle::TrayStack Tray;  ///< PieceStack, StackSize and StackTop

    bool GameStopped = true;
    bool ClockRunning = false;
    int ElapsedSeconds = 0;  ///< of the current game; -1 from a start to the first tick
    bool ShowTime = true;

    bool Dragging = false;
    int LiftedFrom = -1;  ///< cell a dragged piece was lifted from, or -1 for the tray
    int GrabX = 0;        ///< where the drag's press was: piece-window or board coordinates
    int GrabY = 0;
};
