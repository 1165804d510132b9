#pragma once

#include "toolkit/image_list.h"
#include "puzzle/board.h"

#include <QImage>

namespace puzzle {

/// Template 0 is the frame of a cell's core; templates 1..12 each draw one
/// side and are numbered by the EdgeCode they draw.
constexpr int OutlineTemplateCount = 13;

/// One outline template as a PieceBox-sized picture, pure black strokes on
/// pure white.
QImage DrawOutlineTemplate(int number);

/// All 13 templates, white masked out, indexed by template number.
toolkit::ImageList MakeOutlineTemplates();

/// Puts down the black pixels of template 0 and of the cell's left, right,
/// top and bottom templates, in that order, with the box origin at (x, y).
/// Every composition is a closed line: a 4-way fill from outside cannot
/// reach the inside.
void DrawCellOutline(QImage& canvas, int x, int y, const BoardCell& cell, const toolkit::ImageList& maskList);

}  // namespace puzzle
