#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "puzzle/piece_shape.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"
#include "tests/support/three_by_three_window.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A started 3 x 3 game on a real picture, with helpers that drive the
// handlers through mouse events as the window system would deliver them.
class PlayTest : public testing::Test, protected ThreeByThreeWindow {
protected:

    void StartGame()
    {
        form.ImLampClick();
        ASSERT_FALSE(form.GameStopped);
    }

    /// The board point at the middle of a cell's core.
    static QPoint CellMiddle(int col, int row) { return {68 * col + 56, 56 * row + 48}; }

    /// Drags the tray's piece by its middle and lets go over a board point.
    void DropFromTray(QPoint boardPoint, Qt::MouseButton button = Qt::LeftButton)
    {
        TMyPanel* panel = form.PieceWindow;
        const QPoint grab(56, 48);
        Press(panel, grab, button);
        const QPoint local = boardPoint + form.Image1->pos() - panel->pos();
        MoveHeld(panel, local, button);
        Release(panel, boardPoint + form.Image1->pos() - panel->pos(), button);
    }

    /// Lifts the piece of a cell and lets go over a board point.
    void DragOnBoard(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        Press(form.Image1, from, button);
        MoveHeld(form.Image1, to, button);
        Release(form.Image1, to, button);
    }

    int TrayPiece() const { return form.PieceWindow->CurrentPiece; }
    static puzzle::CellIndex Home(int piece) { return puzzle::HomeCell(piece, 3); }
};

}  // namespace

TEST_F(PlayTest, StartUpDealsAndShowsTheTopPieceShapedExactly)
{
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    TMyPanel* panel = form.PieceWindow;
    EXPECT_EQ(form.Tray.StackSize, 9);
    EXPECT_EQ(form.Tray.StackTop, 8);
    EXPECT_EQ(panel->CurrentPiece, form.Tray.PieceStack[8]);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), form.Image2->pos());
    EXPECT_EQ(panel->size(), QSize(113, 99));
    const QRegion shape = panel->mask();
    EXPECT_EQ(shape, puzzle::RegionFromBitmap(puzzle::PieceShapePicture(form.ImageList1, panel->CurrentPiece)));
    EXPECT_TRUE(shape.contains(QPoint(56, 48))) << "the core is in";
    EXPECT_FALSE(shape.contains(QPoint(5, 5))) << "the outside is out";

    // What it paints inside its shape is the piece's picture.
    const QImage painted = panel->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(113, 99, QImage::Format_RGB32);
    expected.fill(Qt::white);
    form.ImageList1.Draw(expected, 0, 0, panel->CurrentPiece, toolkit::DrawStyle::Opaque);
    for (const QRect& band : shape)
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                ASSERT_EQ(painted.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

TEST_F(PlayTest, RightClicksOnTheTrayStepThroughTheWaitingPieces)
{
    const int second = form.Tray.PieceStack[7];
    Press(form.Image2, {100, 100}, Qt::RightButton);  // beside the piece's shape
    EXPECT_EQ(TrayPiece(), second);
    // On the piece window itself, other buttons than the left step only
    // while a game runs.
    Press(form.PieceWindow, {56, 48}, Qt::MiddleButton);
    EXPECT_EQ(TrayPiece(), second);
    StartGame();
    const int top = form.Tray.PieceStack[8];
    Press(form.PieceWindow, {56, 48}, Qt::RightButton);
    Release(form.PieceWindow, {56, 48}, Qt::RightButton);
    EXPECT_EQ(TrayPiece(), form.Tray.PieceStack[7]);
    EXPECT_NE(TrayPiece(), top);
}

TEST_F(PlayTest, DropOnTheHomeCellPlacesThePieceAndTheTrayMovesOn)
{
    StartGame();
    const int piece = TrayPiece();
    const int slot = form.Tray.StackTop;
    DropFromTray(CellMiddle(Home(piece).col, Home(piece).row));
    EXPECT_EQ(form.Board.Cell(Home(piece).col, Home(piece).row).Occupant, piece);
    EXPECT_EQ(form.Tray.PieceStack[slot], -1);
    EXPECT_EQ(TrayPiece(), form.Tray.PieceStack[slot - 1]);
    EXPECT_EQ(form.PieceWindow->pos(), form.Image2->pos());
    EXPECT_TRUE(form.PieceWindow->isVisible());
    EXPECT_FALSE(form.GameStopped);

    // The board now shows the piece: its middle pixel is the piece's.
    const QImage board = form.Image1->Picture().convertToFormat(QImage::Format_RGB32);
    const QImage pieceImage = form.ImageList1.Entry(piece);
    const QPoint middle = CellMiddle(Home(piece).col, Home(piece).row);
    EXPECT_EQ(board.pixel(middle) & 0xFFFFFF, pieceImage.pixel(56, 48) & 0xFFFFFF);
}

TEST_F(PlayTest, RefusedDropsLeaveThePieceInItsSlot)
{
    StartGame();
    const int piece = TrayPiece();
    const puzzle::CellIndex home = Home(piece);
    // The middle cell has no flat side and a border cell has one, so one of
    // these two has other sides than the piece's home.
    const puzzle::CellIndex other = home.col == 1 && home.row == 1 ? puzzle::CellIndex {0, 0} : puzzle::CellIndex {1, 1};
    DropFromTray(CellMiddle(other.col, other.row));
    DropFromTray({800, 300});  // beside the board
    EXPECT_EQ(TrayPiece(), piece);
    EXPECT_EQ(form.Board.Cell(other.col, other.row).Occupant, -1);

    // Its home cell taken by another piece: refused as well.
    form.Board.Cell(home.col, home.row).Occupant = 99;
    DropFromTray(CellMiddle(home.col, home.row));
    EXPECT_EQ(TrayPiece(), piece);
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, 99);
    EXPECT_EQ(form.PieceWindow->pos(), form.Image2->pos());
}

TEST_F(PlayTest, AnyEmptyCellWithTheSameSidesTakesThePieceButIsNotSolved)
{
    StartGame();
    const int piece = TrayPiece();
    const puzzle::CellIndex home = Home(piece);
    const puzzle::CellIndex twin {(home.col + 1) % 3, home.row};
    const puzzle::BoardCell shape = form.Board.Cell(home.col, home.row);
    puzzle::BoardCell& target = form.Board.Cell(twin.col, twin.row);
    target.LeftEdge = shape.LeftEdge;
    target.RightEdge = shape.RightEdge;
    target.TopEdge = shape.TopEdge;
    target.BottomEdge = shape.BottomEdge;
    DropFromTray(CellMiddle(twin.col, twin.row));
    EXPECT_EQ(form.Board.Cell(twin.col, twin.row).Occupant, piece);
    EXPECT_FALSE(form.GameStopped);
}

TEST_F(PlayTest, StripsLeftAndAboveTheGridCountAsColumnAndRowZero)
{
    StartGame();
    while (TrayPiece() != puzzle::PieceNumber(0, 0, 3))
        form.CycleBack();
    DropFromTray({5, 5});
    EXPECT_EQ(form.Board.Cell(0, 0).Occupant, 0);
    // A press at (5, 30) lifts it again.
    Press(form.Image1, {5, 30});
    EXPECT_TRUE(form.Dragging);
    EXPECT_EQ(form.Board.Cell(0, 0).Occupant, -1);
    EXPECT_EQ(TrayPiece(), 0);
    Release(form.Image1, {5, 30});
    EXPECT_EQ(form.Board.Cell(0, 0).Occupant, 0);
}

TEST_F(PlayTest, LiftedPieceGoesHomeToTheTrayOrBackToItsCell)
{
    StartGame();
    const int piece = TrayPiece();
    const puzzle::CellIndex home = Home(piece);
    DropFromTray(CellMiddle(home.col, home.row));
    const int shownBefore = TrayPiece();

    // Dropped on its own cell: placed again, the tray as it was.
    DragOnBoard(CellMiddle(home.col, home.row), CellMiddle(home.col, home.row));
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, piece);
    EXPECT_EQ(TrayPiece(), shownBefore);

    // Dropped on a cell that does not take it: back home.
    const puzzle::CellIndex other {(home.col + 1) % 3, (home.row + 1) % 3};
    form.Board.Cell(other.col, other.row).Occupant = 98;  // occupied, whatever its sides
    DragOnBoard(CellMiddle(home.col, home.row), CellMiddle(other.col, other.row));
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, piece);
    EXPECT_EQ(form.Board.Cell(other.col, other.row).Occupant, 98);
    form.Board.Cell(other.col, other.row).Occupant = -1;

    // Dropped beside the board and the tray: back home.
    DragOnBoard(CellMiddle(home.col, home.row), {300, 480});
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, piece);

    // Dropped on the tray, at both of its far edges: into the stack, on show.
    const QRect tray = form.Image2->geometry();
    for (QPoint edge : {tray.topLeft(), QPoint(tray.left() + tray.width(), tray.top() + tray.height())}) {
        DragOnBoard(CellMiddle(home.col, home.row), edge);
        EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, -1);
        EXPECT_EQ(TrayPiece(), piece);
        EXPECT_EQ(form.PieceWindow->pos(), form.Image2->pos());
        DropFromTray(CellMiddle(home.col, home.row));
        ASSERT_EQ(form.Board.Cell(home.col, home.row).Occupant, piece);
    }
}

TEST_F(PlayTest, SecondButtonWhileAPieceIsInHandLiftsNothing)
{
    StartGame();
    const int first = TrayPiece();
    DropFromTray(CellMiddle(Home(first).col, Home(first).row));
    const int second = TrayPiece();
    DropFromTray(CellMiddle(Home(second).col, Home(second).row));

    Press(form.Image1, CellMiddle(Home(first).col, Home(first).row));
    ASSERT_TRUE(form.Dragging);
    SendMouse(form.Image1, QEvent::MouseButtonPress, CellMiddle(Home(second).col, Home(second).row),
              Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_EQ(form.Board.Cell(Home(second).col, Home(second).row).Occupant, second);
    EXPECT_EQ(TrayPiece(), first);
    Release(form.Image1, CellMiddle(Home(first).col, Home(first).row));
    EXPECT_EQ(form.Board.Cell(Home(first).col, Home(first).row).Occupant, first);
}

TEST_F(PlayTest, RightPressDuringATrayDragStepsTheStack)
{
    StartGame();
    TMyPanel* panel = form.PieceWindow;
    const int next = form.Tray.PieceStack[7];
    Press(panel, {56, 48});
    SendMouse(panel, QEvent::MouseButtonPress, {56, 48}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    EXPECT_TRUE(form.Dragging);
    EXPECT_EQ(TrayPiece(), next);
    const QPoint target = CellMiddle(Home(next).col, Home(next).row) + form.Image1->pos() - panel->pos();
    SendMouse(panel, QEvent::MouseMove, target, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    Release(panel, {56, 48});  // the grabbed point stays under the pointer
    EXPECT_EQ(form.Board.Cell(Home(next).col, Home(next).row).Occupant, next);
    EXPECT_EQ(form.Tray.PieceStack[7], -1);
}

TEST_F(PlayTest, PlacingTheLastPieceSolvesThePuzzle)
{
    StartGame();
    form.ElapsedSeconds = 41;
    for (int placed = 0; placed < 9; ++placed) {
        const int piece = TrayPiece();
        ASSERT_GE(piece, 0);
        DropFromTray(CellMiddle(Home(piece).col, Home(piece).row));
    }
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.ClockRunning);
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    EXPECT_EQ(form.ImLamp->Picture(), form.lamp2->Picture());
    EXPECT_EQ(TrayPiece(), -1);
    EXPECT_EQ(form.Tray.StackTop, 8);
    EXPECT_TRUE(form.PieceWindow->isVisible());

    // Stopped: a press on a placed piece moves the window and lifts nothing.
    const QPoint start = form.pos();
    Press(form.Image1, CellMiddle(1, 1));
    MoveHeld(form.Image1, CellMiddle(1, 1) + QPoint(7, 3));
    Release(form.Image1, CellMiddle(1, 1) + QPoint(7, 3));
    EXPECT_EQ(form.Board.Cell(1, 1).Occupant, puzzle::PieceNumber(1, 1, 3));
    EXPECT_EQ(form.pos(), start + QPoint(7, 3));
}

TEST_F(PlayTest, LampStartsAndStopsAndTheClockCounts)
{
    form.Timer2Timer();
    EXPECT_EQ(form.Label1->text(), "00:00") << "no game: the clock stands";
    StartGame();
    EXPECT_EQ(form.ImLamp->Picture(), form.lamp1->Picture());
    form.Label1Click();
    EXPECT_EQ(form.Label1->text(), "TIME");
    form.Label1Click();
    EXPECT_EQ(form.Label1->text(), "00:00") << "before the first tick";
    for (int tick = 0; tick < 62; ++tick)
        form.Timer2Timer();
    EXPECT_EQ(form.Label1->text(), "01:01");
    form.Label1Click();
    form.Timer2Timer();
    EXPECT_EQ(form.Label1->text(), "TIME");
    form.ImLampClick();
    EXPECT_TRUE(form.GameStopped);
    EXPECT_EQ(form.Label1->text(), "00:00") << "the stop writes 00:00 regardless";
    EXPECT_EQ(form.ImLamp->Picture(), form.lamp2->Picture());
    form.Label1Click();
    EXPECT_EQ(form.Label1->text(), "01:02") << "the stopped game's count";
    form.Timer2Timer();
    EXPECT_EQ(form.Label1->text(), "01:02");
}
