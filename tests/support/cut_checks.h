#pragma once

#include "toolkit/image_list.h"
#include "puzzle/board.h"

#include <QImage>

namespace testing_support {

/// A cell's box as the cut sees it: a white box with the cell's outline,
/// filled grey (254, 254, 254) from (5, 5). Grey is outside, black the
/// outline, white the inside.
QImage CellMould(const puzzle::BoardCell& cell, const toolkit::ImageList& maskList);

/// Every entry of both lists, pixel for pixel: outside transparent, outline
/// opaque black, inside the source's pixel at (71c + x, 58r + y), grey
/// (254, 254, 254) beyond the source, transparent where that is pure white.
void ExpectPiecesCutFrom(const QImage& picture, const QImage& background, const puzzle::Board& board,
                         puzzle::GridSize grid, const toolkit::ImageList& maskList,
                         const toolkit::ImageList& pieces, const toolkit::ImageList& backgrounds);

/// The board picture: its size; black on every cell's outline and on the
/// side panel frame; elsewhere the background, white beyond it.
void ExpectBoardPicture(const QImage& boardPicture, const QImage& background, const puzzle::Board& board,
                        puzzle::GridSize grid, const toolkit::ImageList& maskList, int windowWidth);

/// The hint picture: its size; every opaque pixel of every piece at its home
/// cell; white wherever no piece lies.
void ExpectHintPicture(const QImage& hint, const toolkit::ImageList& pieces, puzzle::GridSize grid);

}  // namespace testing_support
