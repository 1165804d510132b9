#pragma once

#include "puzzle/board.h"

#include <QPoint>
#include <QRect>
#include <QSize>

/// Where the main window's layout puts everything for one grid. Every value
/// follows from the grid alone, so a layout never depends on the one before.
/// Control sizes stay as designed; only their places move.
struct MainWindowLayout {
    QSize window;
    QSize face;  ///< Image1: 3 pixels wider and 1 taller than the window until the 520 floor
    QPoint look;
    QPoint lamp;
    QPoint settings;
    QPoint web;
    QPoint logo;
    QPoint question;
    QPoint muted;  ///< the mark that the game's sounds are off, left of the help button
    QPoint games;  ///< the button of the player's games, left of the choose-image button
    QPoint minimize;
    QPoint close;
    QPoint clock;
    QPoint tray;  ///< the piece window waits here too
    // Below the tray, in the free strip above the binoculars.
    QPoint waitingCount;  ///< how many pieces wait, under the tray's left edge
    QPoint edgesFirst;    ///< the edges-first switch, 19 x 19
    QPoint pieceBox;      ///< the piece box's control, 19 x 19, under the tray's right edge
    QRect boardPanel;  ///< the window's two see-through-separated parts
    QRect sidePanel;
};

MainWindowLayout LayOutMainWindow(puzzle::GridSize grid);

/// The window's shape is made of these two for its current width; a strip 21
/// pixels wide between them shows what lies behind the window.
QRect BoardPanel(int windowWidth, int rows);
QRect SidePanel(int windowWidth);
