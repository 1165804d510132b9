/*
 * Derives a grid from a picture's size, gives the grid's cells their side shapes and turns board
 * points into cell indices. A shared side is drawn once, by the cell left of it or above it. The
 * later neighbour then takes the counterpart.
 */
#include "puzzle/board.h"

#include "puzzle/random.h"

#include <algorithm>

namespace puzzle {

GridSize GridFromPictureSize(std::int32_t width, std::int32_t height)
{
    // Widened so that sizes near the 32-bit limit cannot overflow.
    const auto columns = (static_cast<std::int64_t>(width) - 10) / 71;
    const auto rows = (static_cast<std::int64_t>(height) - 10) / 59;
    // Only the upper end is limited: 720 x 600 gives 10 x 10, 719 x 600 gives 9 x 10.
    return {static_cast<std::int32_t>(std::min<std::int64_t>(columns, MaxGridSize)),
            static_cast<std::int32_t>(std::min<std::int64_t>(rows, MaxGridSize))};
}

namespace {

EdgeCode MatchingLeft(EdgeCode neighbourRight)
{
    return neighbourRight == edge::TabRight ? edge::BlankLeft : edge::TabLeft;
}

EdgeCode MatchingTop(EdgeCode neighbourBottom)
{
    return neighbourBottom == edge::TabBottom ? edge::BlankTop : edge::TabTop;
}

}  // namespace

void AssignEdgeCodes(Board& board, int cols, int rows, RandomGenerator& random)
{
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            BoardCell& cell = board.Cell(c, r);
            // Going column by column and downwards, the left and upper neighbours already have
            // their final sides here.
            cell.LeftEdge = c == 0 ? edge::FlatLeft : MatchingLeft(board.Cell(c - 1, r).RightEdge);
            cell.TopEdge = r == 0 ? edge::FlatTop : MatchingTop(board.Cell(c, r - 1).BottomEdge);
            // Both draws happen for border cells too, so that the sequence of
            // draws does not depend on where the border lies.
            random.ReseedRandom();
            cell.RightEdge = random.RandomBelow(1254) % 2 ? edge::TabRight : edge::BlankRight;
            random.ReseedRandom();
            cell.BottomEdge = random.RandomBelow(2647) % 2 ? edge::TabBottom : edge::BlankBottom;
            if (c == cols - 1)
                cell.RightEdge = edge::FlatRight;
            if (r == rows - 1)
                cell.BottomEdge = edge::FlatBottom;
            cell.Occupant = NoPiece;
        }
    }
}

CellIndex CellAtBoardPoint(int x, int y)
{
    // Column 0 covers x = 23 to 90, but truncation also gives 0 for x = -44 to 22.
    return {(x - 23) / CellPitchX, (y - 21) / CellPitchY};
}

}  // namespace puzzle
