// A close that comes in the middle of a drag (Ctrl+Q, a signal): the moves
// and the release that are still on their way find no piece window to move.
#include "app/main_window.h"
#include "ui/picture_control.h"
#include "play/piece_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace testing_support;

TEST(CloseDuringDrag, MovesAndTheReleaseAfterTheCloseTouchNoDeletedWindow)
{
    ErrorRecorder errors;
    for (const bool fromTheBoard : {true, false}) {
        SCOPED_TRACE(fromTheBoard ? "a placed piece lifted" : "the tray's piece");
        TempFolder folder;  // each case a fresh game
        ScopedCurrentDir inside(folder.Path());
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 71 * 4 + 10, 59 * 3 + 10);
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        auto form = std::make_unique<TForm1>();
        form->show();
        form->Timer2->stop();
        form->ImLampClick();
        // The tray's piece onto its home cell, then lifted again if asked.
        TMyPanel* panel = form->PieceWindow;
        const puzzle::CellIndex home = puzzle::HomeCell(panel->CurrentPiece, form->RowCount);
        const QPoint onBoard(68 * home.col + 56, 56 * home.row + 48);
        Press(panel, {56, 48});
        if (fromTheBoard) {
            MoveHeld(panel, onBoard + form->Image1->pos() - panel->pos());
            Release(panel, onBoard + form->Image1->pos() - panel->pos());
            ASSERT_EQ(form->Board.Cell(home.col, home.row).Occupant, puzzle::PieceNumber(home.col, home.row, form->RowCount));
            Press(form->Image1, onBoard);
            MoveHeld(form->Image1, onBoard + QPoint(30, 20));
        }
        ASSERT_TRUE(form->Dragging);
        ASSERT_TRUE(form->close());
        // What the window system still delivers after the close.
        MoveHeld(form->Image1, onBoard + QPoint(40, 30));
        Release(form->Image1, onBoard + QPoint(40, 30));
        QCoreApplication::processEvents();
        EXPECT_FALSE(form->Dragging);
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}
