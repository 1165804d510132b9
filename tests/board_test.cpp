/*
 * Checks the board's arithmetic and the random draws behind it: grid size from picture size, edge
 * codes that match between neighbours, cell lookup from a point and piece numbering. The edge-code
 * tests use the real clock where only the matching rules matter, and a counting seed source where
 * exact codes are expected. ExpectConsistent holds those matching rules.
 */
#include "puzzle/board.h"
#include "puzzle/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace puzzle;

TEST(GridFromPictureSize, ColumnsAndRowsFollowTheMarginAndPitch)
{
    struct Case { int width, height, columns, rows; };
    // The cases fit (width - 10) / 71 and (height - 10) / 59, capped at 10 each way: width 222
    // gives 212 / 71 = 2 and 223 gives 3, while 30000 stops at 10.
    const Case cases[] = {
        {80, 68, 0, 0},    {81, 69, 1, 1},     {222, 599, 2, 9},  {223, 600, 3, 10},
        {719, 1000, 9, 10}, {720, 300, 10, 4}, {30000, 100, 10, 1}, {640, 480, 8, 7},
        {0, 0, 0, 0},       {1, 9, 0, 0},
    };
    for (const Case& c : cases) {
        const GridSize grid = GridFromPictureSize(c.width, c.height);
        EXPECT_EQ(grid.columns, c.columns) << c.width << " x " << c.height;
        EXPECT_EQ(grid.rows, c.rows) << c.width << " x " << c.height;
    }
}

TEST(RandomGenerator, FollowsTheLinearCongruentialSequence)
{
    RandomGenerator random([] { return 0x12345678u; });
    // Seeded once, so each draw below depends on the ones before it and their order matters.
    random.ReseedRandom();
    // Worked out by hand from state' = state * 134775813 + 1 and (state' * n) >> 32.
    EXPECT_EQ(random.RandomBelow(10), 7);
    EXPECT_EQ(random.RandomBelow(1254), 597);
    EXPECT_EQ(random.RandomBelow(2647), 2250);
    EXPECT_EQ(random.RandomBelow(1), 0);
    EXPECT_EQ(random.RandomBelow(100), 89);
    // The largest n an int32 holds: the product needs 64 bits before the shift.
    EXPECT_EQ(random.RandomBelow(2147483647), 1900525244);
}

TEST(RandomGenerator, ReseedTakesTheSourceValue)
{
    std::uint32_t next = 0;
    RandomGenerator random([&] { return next; });
    next = 0;
    random.ReseedRandom();
    EXPECT_EQ(random.RandomBelow(1000), 0);  // state 1
    EXPECT_EQ(random.State(), 1u);
    next = 7;
    random.ReseedRandom();
    // Reseeding replaces the state without stepping it, so the seed itself is seen.
    EXPECT_EQ(random.State(), 7u);
}

TEST(RandomGenerator, ClockSeedsDiffer)
{
    // Each draw of the edge codes reseeds from the clock; a frozen clock would
    // give every cell the same sides.
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < 5; ++i)
        seeds.push_back(ClockSeed());
    // Compares the first and last of five readings, so two equal neighbouring readings on a coarse
    // clock do no harm.
    EXPECT_NE(seeds.front(), seeds.back());
}

namespace {

// Checks that a grid's sides match across every shared side, are flat on the
// border and nowhere else, and that every cell is empty.
void ExpectConsistent(const Board& board, int cols, int rows)
{
    for (int c = 0; c < cols; ++c) {
        for (int r = 0; r < rows; ++r) {
            const BoardCell& cell = board.Cell(c, r);
            SCOPED_TRACE(testing::Message() << cols << "x" << rows << " cell " << c << "," << r);
            EXPECT_EQ(cell.Occupant, NoPiece);
            // Comparing two truths checks both ways: a flat side is required on the border and is
            // an error inside the grid.
            EXPECT_EQ(cell.LeftEdge == edge::FlatLeft, c == 0);
            EXPECT_EQ(cell.TopEdge == edge::FlatTop, r == 0);
            EXPECT_EQ(cell.RightEdge == edge::FlatRight, c == cols - 1);
            EXPECT_EQ(cell.BottomEdge == edge::FlatBottom, r == rows - 1);
            EXPECT_TRUE(cell.LeftEdge == 3 || cell.LeftEdge == 7 || cell.LeftEdge == 11);
            EXPECT_TRUE(cell.RightEdge == 4 || cell.RightEdge == 8 || cell.RightEdge == 12);
            EXPECT_TRUE(cell.TopEdge == 1 || cell.TopEdge == 5 || cell.TopEdge == 9);
            EXPECT_TRUE(cell.BottomEdge == 2 || cell.BottomEdge == 6 || cell.BottomEdge == 10);
            if (c + 1 < cols) {
                // Both codes in one number: 811 is a right side 8 against a left side 11, and 1207
                // is 12 against 7. Other mixes, such as 8 with 7, are rejected.
                const int pair = cell.RightEdge * 100 + board.Cell(c + 1, r).LeftEdge;
                EXPECT_TRUE(pair == 811 || pair == 1207) << pair;
            }
            if (r + 1 < rows) {
                const int pair = cell.BottomEdge * 100 + board.Cell(c, r + 1).TopEdge;
                EXPECT_TRUE(pair == 609 || pair == 1005) << pair;
            }
        }
    }
}

}  // namespace

TEST(AssignEdgeCodes, SidesMatchAndBordersAreFlatOnEveryGridShape)
{
    RandomGenerator random;
    Board board;
    const int shapes[][2] = {{1, 1}, {1, 5}, {5, 1}, {1, 10}, {10, 1}, {3, 3}, {8, 7}, {10, 10}};
    // The codes are random, so many rounds are run. The board is reused, so codes left by a larger
    // shape must be overwritten for a smaller one to pass.
    for (int round = 0; round < 50; ++round) {
        for (const auto& shape : shapes) {
            // ExpectConsistent wants NoPiece in the whole grid, so this fails unless the cell is
            // emptied.
            board.Cell(0, 0).Occupant = 4;  // a previous game's piece
            AssignEdgeCodes(board, shape[0], shape[1], random);
            ExpectConsistent(board, shape[0], shape[1]);
        }
    }
}

TEST(AssignEdgeCodes, OneColumnAndOneRowAreFlatAcross)
{
    RandomGenerator random;
    Board board;
    AssignEdgeCodes(board, 1, 6, random);
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(board.Cell(0, r).LeftEdge, 3);
        EXPECT_EQ(board.Cell(0, r).RightEdge, 4);
    }
    AssignEdgeCodes(board, 6, 1, random);
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(board.Cell(c, 0).TopEdge, 1);
        EXPECT_EQ(board.Cell(c, 0).BottomEdge, 2);
    }
}

TEST(AssignEdgeCodes, DrawsRightThenBottomColumnByColumnAfterEachReseed)
{
    // Seed k gives the k-th draw, so a swapped or skipped draw changes sides.
    // Worked out from the generator's sequence: seed 1000 draws (0, 0)'s right
    // side, 1001 its bottom, 1002 the right side of (0, 1), and so on.
    std::uint32_t next = 1000;
    RandomGenerator random([&] { return next++; });
    Board board;
    AssignEdgeCodes(board, 3, 2, random);
    struct Case { int col, row, left, top, right, bottom; };
    // Neighbours agree here too: the right side 12 of (0, 0) faces the left side 7 of (1, 0), and
    // its bottom 10 faces the top 5 of (0, 1).
    const Case cases[] = {
        {0, 0, 3, 1, 12, 10}, {0, 1, 3, 5, 8, 2},  {1, 0, 7, 1, 8, 6},
        {1, 1, 11, 9, 12, 2}, {2, 0, 11, 1, 4, 6}, {2, 1, 7, 9, 4, 2},
    };
    for (const Case& c : cases) {
        const BoardCell& cell = board.Cell(c.col, c.row);
        SCOPED_TRACE(testing::Message() << "cell " << c.col << "," << c.row);
        EXPECT_EQ(cell.LeftEdge, c.left);
        EXPECT_EQ(cell.TopEdge, c.top);
        EXPECT_EQ(cell.RightEdge, c.right);
        EXPECT_EQ(cell.BottomEdge, c.bottom);
    }
    // The 3 x 2 cells take 12 seeds, 1000 to 1011.
    EXPECT_EQ(next, 1012u) << "two reseeds per cell, border cells included";
}

TEST(AssignEdgeCodes, ShrinkingGridLeavesOuterCellsAlone)
{
    RandomGenerator random;
    Board board;
    AssignEdgeCodes(board, 10, 10, random);
    // Set after the first call, which empties the cells it covers; (7, 8) lies outside the 3 x 3
    // grid that follows.
    board.Cell(7, 8).Occupant = 42;
    const BoardCell outside = board.Cell(7, 8);
    AssignEdgeCodes(board, 3, 3, random);
    EXPECT_EQ(board.Cell(7, 8).Occupant, 42);
    EXPECT_EQ(board.Cell(7, 8).LeftEdge, outside.LeftEdge);
    EXPECT_EQ(board.Cell(7, 8).BottomEdge, outside.BottomEdge);
    ExpectConsistent(board, 3, 3);
}

TEST(CellAtBoardPoint, TruncatesTowardZeroAtTheCellBounds)
{
    struct Case { int x, y, col, row; };
    // The cases fit (x - 23) / 68 and (y - 21) / 56: x = 90 gives 67 / 68 = 0 and 91 gives 1.
    // Points a little left of or above the origin still fall in cell 0.
    const Case cases[] = {
        {22, 20, 0, 0}, {90, 76, 0, 0}, {91, 77, 1, 1}, {0, 0, 0, 0}, {5, 30, 0, 0},
        {23, 21, 0, 0}, {158, 132, 1, 1}, {159, 133, 2, 2}, {702, 580, 9, 9}, {703, 581, 10, 10},
    };
    for (const Case& c : cases) {
        const CellIndex cell = CellAtBoardPoint(c.x, c.y);
        EXPECT_EQ(cell.col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y;
    }
    EXPECT_FALSE(IsOnGrid(CellAtBoardPoint(703, 100), 10, 10));
    EXPECT_FALSE(IsOnGrid(CellAtBoardPoint(-60, 100), 10, 10)) << "(-83) / 68 is -1";
    EXPECT_TRUE(IsOnGrid(CellAtBoardPoint(-40, 100), 10, 10)) << "(-63) / 68 truncates to 0";
}

TEST(PieceNumbering, CountsColumnByColumn)
{
    // Column times rows plus row: 2 * 3 + 1 = 7, and HomeCell undoes it.
    EXPECT_EQ(PieceNumber(2, 1, 3), 7);
    EXPECT_EQ(HomeCell(7, 3).col, 2);
    EXPECT_EQ(HomeCell(7, 3).row, 1);
}
