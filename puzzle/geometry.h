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

/// value / 2 rounded to the nearest integer, an exact half going to the even
/// neighbour: 25 gives 12, 27 gives 14, -1 gives 0.
constexpr int HalvedToEven(int value)
{
    const int floor = value >= 0 ? value / 2 : -((1 - value) / 2);
    const bool exactHalf = value - 2 * floor == 1;
    return exactHalf && floor % 2 != 0 ? floor + 1 : floor;
}

}  // namespace puzzle
