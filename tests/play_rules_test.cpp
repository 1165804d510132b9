#include "puzzle/clock_text.h"
#include "puzzle/placement.h"
#include "puzzle/random.h"

#include <gtest/gtest.h>

using namespace puzzle;

TEST(ClockText, MinutesAndSecondsRestartEachHourAndCapAt9999)
{
    struct Case { int seconds; const char* text; };
    const Case cases[] = {
        {-1, "00:00"}, {0, "00:00"},     {59, "00:59"},   {60, "01:00"},   {3599, "59:59"},
        {3600, "00:00"}, {3660, "01:00"}, {6039, "40:39"}, {6040, "99:99"}, {2000000000, "99:99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClockText(c.seconds, true), c.text) << c.seconds;
        EXPECT_EQ(ClockText(c.seconds, false), "TIME") << c.seconds;
    }
}

TEST(PieceFits, OwnEmptyCellFitsOtherSidesOrOccupiedDoNot)
{
    Board board;
    RandomGenerator random;
    AssignEdgeCodes(board, 3, 3, random);
    const int middle = PieceNumber(1, 1, 3);
    EXPECT_TRUE(PieceFits(board, 3, middle, 1, 1));
    EXPECT_FALSE(PieceFits(board, 3, middle, 0, 0)) << "a corner has flat sides";
    EXPECT_FALSE(PieceFits(board, 3, -1, 1, 1)) << "no piece";
    board.Cell(1, 1).Occupant = 0;
    EXPECT_FALSE(PieceFits(board, 3, middle, 1, 1)) << "occupied";
}

TEST(PieceFits, AnyEmptyCellWithTheSameSidesTakesThePiece)
{
    Board board;
    RandomGenerator random;
    AssignEdgeCodes(board, 5, 5, random);
    // Copy cell (1,1)'s sides onto (3,3), as a lucky draw would.
    BoardCell& twin = board.Cell(3, 3);
    const BoardCell& home = board.Cell(1, 1);
    twin.LeftEdge = home.LeftEdge;
    twin.RightEdge = home.RightEdge;
    twin.TopEdge = home.TopEdge;
    twin.BottomEdge = home.BottomEdge;
    EXPECT_TRUE(PieceFits(board, 5, PieceNumber(1, 1, 5), 3, 3));
    twin.RightEdge = home.RightEdge == edge::TabRight ? edge::BlankRight : edge::TabRight;
    EXPECT_FALSE(PieceFits(board, 5, PieceNumber(1, 1, 5), 3, 3)) << "one side differs";
}

TEST(PuzzleSolved, OnlyWhenEveryCellHoldsItsOwnPiece)
{
    Board board;
    RandomGenerator random;
    AssignEdgeCodes(board, 3, 2, random);
    EXPECT_FALSE(PuzzleSolved(board, 3, 2));
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 2; ++r)
            board.Cell(c, r).Occupant = PieceNumber(c, r, 2);
    EXPECT_TRUE(PuzzleSolved(board, 3, 2));
    std::swap(board.Cell(0, 0).Occupant, board.Cell(2, 1).Occupant);
    EXPECT_FALSE(PuzzleSolved(board, 3, 2)) << "twins swapped are placed but not solved";
}
