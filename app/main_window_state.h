#pragma once

#include "puzzle/board.h"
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

    int ColCount = 6;
    int RowCount = 6;
    puzzle::Board Board;
    puzzle::RandomGenerator Random;

    bool GameStopped = true;
    bool ClockRunning = false;
    bool Dragging = false;
    bool ShowTime = true;
};
