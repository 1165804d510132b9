#pragma once

// Pixel geometry shared by the outline templates, the cutter, the board
// picture and the hit tests.
namespace puzzle {

constexpr int PieceBoxWidth = 113;   ///< a piece's or cell's picture box
constexpr int PieceBoxHeight = 99;
constexpr int CoreLeft = 22;         ///< the core outline inside the box
constexpr int CoreRight = 90;
constexpr int CoreTop = 20;
constexpr int CoreBottom = 76;
constexpr int CellPitchX = 68;       ///< box origins of neighbouring cells on the board
constexpr int CellPitchY = 56;
constexpr int CutPitchX = 71;        ///< box corners of neighbouring pieces in the picture
constexpr int CutPitchY = 58;
constexpr int MaxGridSize = 10;

}  // namespace puzzle
