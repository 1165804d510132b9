/*
 * Checks the rules of play without opening a window: the clock's text, whether a piece fits a
 * cell, when the puzzle counts as solved, and where a released piece lands. Fitting goes by a
 * cell's four sides and its being empty, while solving asks for each piece in its own cell, so a
 * piece can be validly placed and still be wrong. The drop cases build on both ideas with fixed
 * points on a 5 x 5 board.
 */
#include "play/clock_text.h"
#include "play/drop.h"
#include "play/placement.h"
#include "puzzle/random.h"

#include <gtest/gtest.h>

using namespace play;
using namespace puzzle;

TEST(ClockText, MinutesAndSecondsRestartEachHourAndCapAt9999)
{
    struct Case { int seconds; const char* text; };
    // The hour is dropped, so 3660 shows 01:00 and 6039, which is 2439 past the hour, shows 40:39.
    // The cap goes by the whole count: 6039 is 99 * 60 + 99, and one second more gives 99:99.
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
    // 0 is a real piece, the one of the corner cell, so an occupied test must not take it for
    // empty; -1 means empty.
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
    // The neighbours of (3, 3) keep the sides they drew, so the fit has to depend on the sides of
    // these two cells alone.
    twin.LeftEdge = home.LeftEdge;
    twin.RightEdge = home.RightEdge;
    twin.TopEdge = home.TopEdge;
    twin.BottomEdge = home.BottomEdge;
    EXPECT_TRUE(PieceFits(board, 5, PieceNumber(1, 1, 5), 3, 3));
    // Picks whichever inner side the home cell does not have, so the two differ whatever was
    // drawn.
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
    // The board stays full after the exchange, so a check that merely looked for empty cells would
    // still call it solved.
    std::swap(board.Cell(0, 0).Occupant, board.Cell(2, 1).Occupant);
    EXPECT_FALSE(PuzzleSolved(board, 3, 2)) << "twins swapped are placed but not solved";
}

namespace {

// A 5 x 5 board whose cell (3, 3) has the sides of cell (1, 1), as a lucky
// draw would give. The tray stands where
// the layout puts it for five columns.
struct DropBoard {
    DropBoard()
    {
        // A constant seed gives each case the same board.
        RandomGenerator random([] { return 7u; });
        AssignEdgeCodes(board, 5, 5, random);
        BoardCell& twin = board.Cell(3, 3);
        const BoardCell& middle = board.Cell(1, 1);
        twin.LeftEdge = middle.LeftEdge;
        twin.RightEdge = middle.RightEdge;
        twin.TopEdge = middle.TopEdge;
        twin.BottomEdge = middle.BottomEdge;
    }
    Board board;
    DropTarget Target() const { return {board, 5, 5}; }
    // Spans x from 391 and y from 95. The cases count 391 + 105 = 496 and 95 + 105 = 200 as still
    // on the tray, one past what QRect::contains accepts.
    const QRect tray {68 * 5 + 51, 95, 105, 105};
};

const char* Name(Landing landing)
{
    switch (landing) {
    case Landing::OnCell: return "on a cell";
    case Landing::InTray: return "into the tray";
    case Landing::Home: return "home";
    }
    return "?";
}

}  // namespace

TEST(Drop, ReleasesFromTheTrayAndOffTheBoardLandWhereTheRulesSay)
{
    // Board points: a cell's middle is (68 c + 56, 56 r + 48).
    struct Case {
        const char* what;
        bool fromTray;  ///< else lifted off the board, which leaves its cell empty
        CellIndex home;  ///< the piece's home cell
        QPoint at;
        Landing where;
        CellIndex cell;  ///< for OnCell
        CellIndex taken = {-1, -1};  ///< a cell another piece lies in
    };
    // Column 0 starts half a cell left of its middle, at 56 - 34 = 22. A point at x = -40 is 62
    // left of that, less than one column of 68, and truncates to column 0; x = -50 is 72 left and
    // falls in column -1, off the board.
    const Case cases[] = {
        {"own cell", true, {1, 1}, {124, 104}, Landing::OnCell, {1, 1}},
        {"own cell, lifted and put back", false, {1, 1}, {124, 104}, Landing::OnCell, {1, 1}},
        {"other sides", true, {1, 1}, {56, 160}, Landing::Home, {}},
        {"other sides", false, {1, 1}, {56, 160}, Landing::Home, {}},
        {"a twin cell with the same sides", true, {1, 1}, {260, 216}, Landing::OnCell, {3, 3}},
        {"a twin cell with the same sides", false, {1, 1}, {260, 216}, Landing::OnCell, {3, 3}},
        {"own cell, occupied", true, {1, 1}, {124, 104}, Landing::Home, {}, {1, 1}},
        {"a twin cell, occupied", false, {1, 1}, {260, 216}, Landing::Home, {}, {3, 3}},
        {"strip left of the grid", true, {0, 1}, {5, 90}, Landing::OnCell, {0, 1}},
        {"strip left of the grid", false, {0, 1}, {5, 90}, Landing::OnCell, {0, 1}},
        {"strip above the grid", true, {1, 0}, {100, 5}, Landing::OnCell, {1, 0}},
        {"strip above the grid", false, {1, 0}, {100, 5}, Landing::OnCell, {1, 0}},
        {"left of the window, truncated to column 0", true, {0, 0}, {-40, 30}, Landing::OnCell, {0, 0}},
        {"one column left of the grid", true, {0, 0}, {-50, 30}, Landing::Home, {}},
        {"tray from the tray", true, {1, 1}, {400, 100}, Landing::Home, {}},
        {"tray, top-left corner", false, {1, 1}, {391, 95}, Landing::InTray, {}},
        {"tray, right and bottom edges", false, {1, 1}, {496, 200}, Landing::InTray, {}},
        {"right of the tray", false, {1, 1}, {497, 150}, Landing::Home, {}},
        {"below the tray", false, {1, 1}, {400, 201}, Landing::Home, {}},
        {"beside the board and the tray", false, {1, 1}, {300, 480}, Landing::Home, {}},
        {"right of the grid, left of the tray", false, {1, 1}, {370, 150}, Landing::Home, {}},
    };
    for (const Case& c : cases) {
        // A new board for each case keeps a taken cell from reaching the next one. Its cells start
        // empty, which is also the state after a piece has been lifted off.
        DropBoard board;
        const int piece = PieceNumber(c.home.col, c.home.row, 5);
        if (c.taken.col >= 0)
            board.board.Cell(c.taken.col, c.taken.row).Occupant = 24;
        // Only a piece lifted off the board can land in the tray, so only BoardRelease is given
        // its rectangle. For a piece from the tray, the same spot is just a miss and sends it
        // home.
        const Drop drop = c.fromTray ? TrayRelease(board.Target(), piece, c.at)
                                     : BoardRelease(board.Target(), piece, c.at, board.tray);
        const std::string what = std::string(c.fromTray ? "from the tray: " : "off the board: ") + c.what;
        EXPECT_STREQ(Name(drop.where), Name(c.where)) << what;
        if (c.where == Landing::OnCell && drop.where == Landing::OnCell) {
            EXPECT_EQ(drop.cell.col, c.cell.col) << what;
            EXPECT_EQ(drop.cell.row, c.cell.row) << what;
        }
    }
}
