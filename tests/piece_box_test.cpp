// Finding a piece on a 10 x 10 game: the piece box picked from by a click,
// by keys and by a drag (placed and refused), following the tray; edge
// pieces first; the wheel over the tray; the count beside it.
#include "app/main_window.h"
#include "app/window_layout.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_box.h"
#include "play/piece_window.h"
#include "play/placement.h"
#include "play/key_rules.h"
#include "puzzle/edge_order.h"
#include "puzzle/picture_choices.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/play_invariants.h"
#include "tests/support/temp_folder.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

class PieceBoxTest : public testing::Test {
protected:
    PieceBoxTest() : inside(Prepared(folder))
    {
        form.show();
        form.Timer2->stop();
        form.ImLampClick();
    }

    static std::string Prepared(const TempFolder& folder)
    {
        folder.WritePicture("bg.jp_", 1000, 700);
        folder.WritePicture("puzzle/large.jpg", 760, 620);
        folder.Write("settings.dat", "puzzle/large.jpg\r\n");
        return folder.Path();
    }

    void Tap(int key)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
        if (box()->isVisible())
            target = box();
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
        EXPECT_EQ(BrokenPlayRule(form), "") << "after key " << key;
    }

    PieceBox* box() const { return form.PieceBoxView(); }
    std::int32_t BoxPiece(int index) const { return form.Tray.PieceStack[box()->Slots()[index]]; }
    /// Where a board point is, in the box's own coordinates.
    QPoint BoxPointOfBoard(QPoint onBoard) const { return box()->mapFrom(&form, onBoard + form.Image1->pos()); }

    /// Drags tile `index` out of the box and lets it go over `at` (box coordinates).
    void DragOut(int index, QPoint at)
    {
        const QPoint from = box()->TileMiddle(index);
        Press(box(), from);
        MoveHeld(box(), from + QPoint(20, 20));
        MoveHeld(box(), at);
        Release(box(), at);
        EXPECT_EQ(BrokenPlayRule(form), "");
    }

    TempFolder folder;
    ErrorRecorder errors;
    ScopedCurrentDir inside;
    TForm1 form;
};

}  // namespace

TEST_F(PieceBoxTest, OpensOnTheTraysPieceAndTakesOneByKeysWhileTheClockRuns)
{
    ASSERT_EQ(form.ColCount, 10);
    ASSERT_EQ(form.RowCount, 10);
    EXPECT_EQ(form.WaitingCount->text(), "100");
    EXPECT_TRUE(form.WaitingCount->isVisible());
    Tap(Qt::Key_B);
    ASSERT_TRUE(box()->isVisible());
    ASSERT_EQ(box()->Slots().size(), 100u);
    EXPECT_EQ(BoxPiece(box()->SelectedIndex()), form.Tray.Shown());
    // Every tile lies inside the board's panel, where the box stands.
    EXPECT_TRUE(QRect(QPoint(), box()->size()).contains(box()->Layout().Tile(99)));
    EXPECT_TRUE(box()->geometry().intersected(form.Image2->geometry()).isEmpty());
    // Part of play: the clock goes on.
    form.Timer2Timer();
    form.Timer2Timer();
    EXPECT_EQ(form.ElapsedSeconds, 1);

    Tap(Qt::Key_Right);
    Tap(Qt::Key_Down);
    EXPECT_EQ(box()->SelectedIndex(), 1 + box()->Layout().columns);
    const std::int32_t chosen = BoxPiece(box()->SelectedIndex());
    const puzzle::PieceGroup group = puzzle::GroupOfPiece(chosen, 10, 10);
    const QString said = box()->accessibleDescription();
    EXPECT_TRUE(said.startsWith(group == puzzle::PieceGroup::Middle ? "Middle piece" : group == puzzle::PieceGroup::Edge ? "Edge piece" : "Corner piece")) << said.toStdString();
    EXPECT_TRUE(said.endsWith(QString("%1 of 100").arg(box()->SelectedIndex() + 1))) << said.toStdString();
    Tap(Qt::Key_Return);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(form.Tray.Shown(), chosen);
    EXPECT_EQ(form.PieceWindow->CurrentPiece, chosen);

    // Escape and a second B close it without a change.
    for (const int key : {Qt::Key_Escape, Qt::Key_B}) {
        Tap(Qt::Key_B);
        ASSERT_TRUE(box()->isVisible());
        Tap(Qt::Key_Left);
        Tap(key);
        EXPECT_FALSE(box()->isVisible());
        EXPECT_EQ(form.Tray.Shown(), chosen);
    }
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(PieceBoxTest, AClickTakesAPieceAndADragPlacesOrIsRefusedAsFromTheTray)
{
    form.TogglePieceBox();
    const std::int32_t clicked = BoxPiece(7);
    Press(box(), box()->TileMiddle(7));
    Release(box(), box()->TileMiddle(7));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(form.Tray.Shown(), clicked);

    // Dropped on its own cell: placed, and the box is gone.
    form.TogglePieceBox();
    const std::int32_t dragged = BoxPiece(42);
    const puzzle::CellIndex home {dragged / 10, dragged % 10};
    DragOut(42, BoxPointOfBoard(play::CellMiddle(home)));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(form.Dragging);
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, dragged);
    EXPECT_EQ(form.WaitingCount->text(), "99");
    EXPECT_TRUE(form.PieceWindow->isVisible());
    EXPECT_EQ(form.PieceWindow->pos(), form.Image2->pos());

    // Dropped on that full cell: refused, as from the tray; nothing moves.
    form.TogglePieceBox();
    ASSERT_EQ(box()->Slots().size(), 99u);
    const std::int32_t refused = BoxPiece(0);
    DragOut(0, BoxPointOfBoard(play::CellMiddle(home)));
    EXPECT_FALSE(box()->isVisible());
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, dragged);
    EXPECT_EQ(form.Tray.Shown(), refused) << "the piece went back to its slot, and is the tray's";
    EXPECT_EQ(form.WaitingCount->text(), "99");
    EXPECT_EQ(form.PieceWindow->pos(), form.Image2->pos());
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(PieceBoxTest, FollowsTheTrayAndThePauseCoversIt)
{
    Tap(Qt::Key_B);
    ASSERT_TRUE(box()->isVisible());
    // Tab, the wheel and E change the tray while the box is open.
    Tap(Qt::Key_Tab);
    EXPECT_EQ(box()->SelectedIndex(), 1);
    Tap(Qt::Key_E);
    ASSERT_TRUE(form.EdgesFirst());
    for (int index = 0; index < 36; ++index)
        EXPECT_NE(puzzle::GroupOfPiece(BoxPiece(index), 10, 10), puzzle::PieceGroup::Middle) << index;
    EXPECT_EQ(BoxPiece(box()->SelectedIndex()), form.Tray.Shown());

    Tap(Qt::Key_P);
    ASSERT_TRUE(form.Paused());
    QWidget* onTop = form.childAt(box()->geometry().center());
    ASSERT_NE(onTop, nullptr);
    EXPECT_EQ(onTop->objectName(), "BoardCover");
    Tap(Qt::Key_P);
    EXPECT_FALSE(form.Paused());
    EXPECT_TRUE(box()->isVisible());
    EXPECT_EQ(form.childAt(box()->geometry().center()), box());

    // Ending the game closes it, and it opens only while a game runs.
    form.StopGame();
    EXPECT_FALSE(box()->isVisible());
    EXPECT_FALSE(form.WaitingCount->isVisible());
    Tap(Qt::Key_B);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(PieceBoxTest, EdgesFirstIsKeptAndTheWheelStepsTheTray)
{
    EXPECT_FALSE(form.EdgesFirst());
    Tap(Qt::Key_E);
    EXPECT_TRUE(form.EdgesFirst());
    EXPECT_TRUE(puzzle::ReadPictureChoices().edgesFirst);
    EXPECT_NE(puzzle::GroupOfPiece(form.Tray.Shown(), 10, 10), puzzle::PieceGroup::Middle);
    // A game dealt after it follows it from its first piece.
    form.StopGame();
    form.ImLampClick();
    const std::vector<int> order = puzzle::SlotsInTrayOrder(form.Tray);
    for (int index = 0; index < 36; ++index)
        EXPECT_NE(puzzle::GroupOfPiece(form.Tray.PieceStack[order[index]], 10, 10), puzzle::PieceGroup::Middle);
    EXPECT_EQ(form.Tray.StackTop, order.front());

    // The wheel over the tray: down steps as the right button, up back again.
    const auto Wheel = [&](QWidget* over, int delta) {
        const QPointF at(over->width() / 2, over->height() / 2);
        QWheelEvent event(at, over->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(over, &event);
    };
    const std::int32_t first = form.Tray.Shown();
    Wheel(form.Image2, -120);
    EXPECT_EQ(form.Tray.StackTop, order[1]);
    Wheel(form.PieceWindow, 60);
    EXPECT_EQ(form.Tray.StackTop, order[1]) << "half a notch is not yet a step";
    Wheel(form.PieceWindow, 60);
    EXPECT_EQ(form.Tray.Shown(), first);
    Wheel(form.Image1, -120);
    EXPECT_EQ(form.Tray.Shown(), first) << "the wheel over the board leaves the tray alone";

    Tap(Qt::Key_E);
    EXPECT_FALSE(puzzle::ReadPictureChoices().edgesFirst);
    EXPECT_TRUE(errors.messages.isEmpty());
}

// The new controls and the count stand in the free strip under the tray, in
// the side panel, clear of every designed control, at every grid.
TEST(PieceFindingLayout, ClearOfEveryDesignedControlAtEveryGrid)
{
    for (int cols = 3; cols <= puzzle::MaxGridSize; ++cols) {
        for (int rows = 3; rows <= puzzle::MaxGridSize; ++rows) {
            SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
            const MainWindowLayout layout = LayOutMainWindow({cols, rows});
            const QRect added[] = {QRect(layout.waitingCount, QSize(48, 19)), QRect(layout.edgesFirst, QSize(19, 19)),
                                   QRect(layout.pieceBox, QSize(19, 19))};
            const QRect designed[] = {
                QRect(layout.tray, QSize(105, 105)),     QRect(layout.tray, QSize(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight)),
                QRect(layout.look, QSize(55, 40)),       QRect(layout.lamp, QSize(55, 40)),
                QRect(layout.settings, QSize(55, 40)),   QRect(layout.web, QSize(55, 40)),
                QRect(layout.clock, QSize(105, 37)),     QRect(layout.logo, QSize(117, 60)),
                QRect(layout.question, QSize(19, 19)),   QRect(layout.muted, QSize(19, 19)),
                QRect(layout.boardPanel),
            };
            for (const QRect& mine : added) {
                EXPECT_TRUE(layout.sidePanel.contains(mine));
                for (const QRect& theirs : designed)
                    EXPECT_FALSE(mine.intersects(theirs)) << mine.x() << "," << mine.y();
                for (const QRect& other : added)
                    EXPECT_TRUE(&other == &mine || !mine.intersects(other));
            }
        }
    }
}
