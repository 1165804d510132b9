#pragma once

#include "toolkit/image_list.h"
#include "puzzle/board.h"

#include <QImage>
#include <QPoint>
#include <QSize>

namespace puzzle {

/// A rectangle outline as the canvas draws it: one black pixel wide, along
/// x = first.x() .. second.x() - 1 and y = first.y() .. second.y() - 1.
struct FrameCorners {
    QPoint first;
    QPoint second;
};

/// Around the clock, the tray and the buttons; W is the main window's width.
FrameCorners SidePanelFrame(int windowWidth);
/// Around the board, on the waiting picture only.
FrameCorners BoardFrame(int windowWidth, int rows);
void DrawFrame(QImage& picture, FrameCorners frame);

/// Top-left corner of the "Wait a moment..." text.
QPoint WaitingTextPosition(int windowWidth, int rows);

QSize BoardPictureSize(GridSize grid);
QSize HintPictureSize(GridSize grid);

/// A copy of the background with the side panel and board frames on it; the
/// caller writes the waiting text.
QImage DrawWaitingPicture(const QImage& background, int windowWidth, int rows);

/// The background, cut or extended with white to BoardPictureSize, with every
/// cell's outline drawn row by row and the side panel frame on top.
QImage DrawBoardPicture(const QImage& background, const Board& board, GridSize grid,
                        const toolkit::ImageList& maskList, int windowWidth);
/// The same picture, drawn over the background's own pixels when it is a
/// 32-bit picture of BoardPictureSize's width and at least its height (rows
/// below are left out); other backgrounds as DrawBoardPicture. No copy of the
/// background is made unless another copy shares it.
QImage DrawBoardPictureOver(QImage background, const Board& board, GridSize grid,
                            const toolkit::ImageList& maskList, int windowWidth);

/// Every piece drawn transparently at its home cell on white.
QImage DrawHintPicture(const toolkit::ImageList& pieces, GridSize grid);

}  // namespace puzzle
