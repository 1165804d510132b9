/*
 * Drives the main window through a change of picture by way of the chooser: accepting, cancelling,
 * odd file names, settings that cannot be written, and files that vanish midway. The fixture shows
 * the window on an 8 x 7 picture and starts a game; a test then hands ClickSettings a function
 * that works the chooser while the click on ImSettings is still under way. Once the chooser is
 * gone, the tests check that grid, clock, lamp, board and settings.dat agree. The clock's timer is
 * shortened, so a brief run of events is enough to show whether it counts.
 */
#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "play/clock_text.h"
#include "toolkit/file_names.h"
#include "toolkit/jpeg_file.h"
#include "puzzle/board_picture.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/cut_checks.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/play_invariants.h"
#include "tests/support/temp_folder.h"

#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testing_support;

namespace {

// The main window on an 8 x 7 picture with a game under way, and a picture
// folder holding a 4 x 5 picture.
class ChoosePictureTest : public testing::Test {
protected:
    // Members are built in the order of their declaration, so form is constructed last, after the
    // current directory is set but before this body has written a file. The files therefore have
    // to be in place by show(), not by the construction of the form.
    ChoosePictureTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        folder.WritePicture("pics/start.jpg", 71 * 8 + 10, 59 * 7 + 10);
        folder.Write("settings.dat", "pics/start.jpg\r\n");
        folder.WritePicture("chooser/new 4x5.jpg", 71 * 4 + 10, 59 * 5 + 10);
        chooser::SetPictureFolder(QString::fromStdString(folder.File("chooser/")));

        form.show();
        form.Timer2->setInterval(5);  // the clock's second, shortened for the test
        form.ImLampClick();
    }
    // The picture folder is set through a free function and would outlast the fixture, so it is
    // handed back for the next test.
    ~ChoosePictureTest() override { chooser::SetPictureFolder(QString()); }

    /// Opens the chooser with a click on ImSettings; returns once it is gone.
    void ClickSettings(std::function<void(TForm2&)> drive)
    {
        // The function has to be registered before the click, because the click does not return
        // until the chooser has gone and nothing after it could work the open chooser.
        WhenChooserOpens(std::move(drive));
        Click(form.ImSettings);
    }

    QString ClockLabel() const { return QString::fromStdString(play::ClockText(form.ElapsedSeconds, form.ShowTime)); }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;

protected:
    TForm1 form;
};

}  // namespace

TEST_F(ChoosePictureTest, AcceptTakesThePictureBuildsAnewAndStopsTheGame)
{
    ASSERT_FALSE(form.GameStopped);
    // An ASSERT that fails in this function leaves only the function, not the test; the checks
    // after ClickSettings still run.
    ClickSettings([&](TForm2& chooser) {
        ASSERT_TRUE(WaitForListing(chooser, {"new 4x5.jpg"}));
        ASSERT_TRUE(ClickListed(chooser, "new 4x5.jpg"));
        const int before = form.ElapsedSeconds;
        RunEventsFor(30);  // some ticks of the clock
        EXPECT_EQ(form.ElapsedSeconds, before) << "the game clock stands while the chooser is open";
        Click(chooser.ImYes);
    });
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_TRUE(form.findChildren<TForm2*>().isEmpty()) << "the chooser is destroyed";
    EXPECT_EQ(folder.Read("settings.dat"), folder.File("chooser/new 4x5.jpg") + "\r\n")
        << "stored at once, for a run that never reaches its close";

    EXPECT_EQ(form.ImagePath, folder.File("chooser/new 4x5.jpg"));
    EXPECT_EQ(form.ColCount, 4);
    EXPECT_EQ(form.RowCount, 5);
    EXPECT_EQ(form.size(), QSize(68 * 4 + 215, 520));
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.ClockRunning);
    EXPECT_EQ(form.ImLamp->Picture(), form.lamp2->Picture());
    // The label goes back to 00:00 but ElapsedSeconds need not be 0, so the count is compared with
    // its own value at the stop.
    const int stoppedAt = form.ElapsedSeconds;
    RunEventsFor(30);  // some ticks of the clock
    EXPECT_EQ(form.Label1->text(), "00:00") << "and the clock stands still";
    EXPECT_EQ(form.ElapsedSeconds, stoppedAt);

    form.close();
    EXPECT_EQ(folder.Read("settings.dat"), folder.File("chooser/new 4x5.jpg") + "\r\n");
}

TEST_F(ChoosePictureTest, NamesThatAreNotUtf8AreListedPreviewedAndStoredWithTheirExactBytes)
{
    // Latin-1 bytes, and a UTF-8 name that a lossy decoding would show and
    // hand over the same: U+FFFD in place of the byte.
    const std::string latin1 = "caf\xE9 4x5.jpg";
    // The three escaped bytes are U+FFFD in UTF-8, so this name looks just like the Latin-1 one
    // once that is shown with a replacement glyph. The space after the last escape matters: a hex
    // digit there would be read as part of it.
    const std::string lookalike = "caf\xEF\xBF\xBD 4x5.jpg";
    folder.WritePicture("chooser/" + latin1, 71 * 4 + 10, 59 * 5 + 10);
    // Holding text instead of a picture, this file makes a mix-up of the two names visible: it
    // would give neither a preview nor the 4 x 5 grid.
    folder.Write("chooser/" + lookalike, "not a picture");
    const QString latin1Name = toolkit::NameFromBytes(latin1);
    ClickSettings([&](TForm2& chooser) {
        // Both lists are sorted before they are compared, so the order of the names does not
        // matter here. The row further down comes from a fresh, unsorted list, as it has to match
        // the view's model.
        QStringList expected {"new 4x5.jpg", latin1Name, toolkit::NameFromBytes(lookalike)};
        expected.sort();
        ASSERT_TRUE(WaitUntil([&] {
            QStringList names = ListedNames(chooser);
            names.sort();
            return names == expected;
        })) << ListedNames(chooser).join("|").toStdString();
        const int row = static_cast<int>(ListedNames(chooser).indexOf(latin1Name));
        EXPECT_EQ(chooser.ShellListView1->model()->index(row, 0).data().toString(),
                  QString::fromUtf8("caf\xEF\xBF\xBD 4x5.jpg"))
            << "shown with the replacement glyph";
        ASSERT_TRUE(ClickListed(chooser, latin1Name));
        EXPECT_FALSE(chooser.Image1->Picture().isNull());
        EXPECT_EQ(chooser.Label1->text(), "4 x 5");
        Click(chooser.ImYes);
    });
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_EQ(form.ImagePath, folder.File("chooser/" + latin1));
    EXPECT_EQ(form.ColCount, 4);
    EXPECT_EQ(form.RowCount, 5);
    form.close();
    EXPECT_EQ(folder.Read("settings.dat"), folder.File("chooser/" + latin1) + "\r\n");
}

TEST_F(ChoosePictureTest, SettingsThatCannotBeStoredAtAcceptShowNoBoxUntilTheClose)
{
    folder.Write("settings.dat", "pics/start.jpg\r\n");
    // Read-only for everyone, the owner included. The bits do not hold back a process run as root,
    // so the test needs an ordinary user.
    chmod(folder.File("settings.dat").c_str(), 0444);
    ClickSettings([&](TForm2& chooser) {
        ASSERT_TRUE(WaitForListing(chooser, {"new 4x5.jpg"}));
        ASSERT_TRUE(ClickListed(chooser, "new 4x5.jpg"));
        Click(chooser.ImYes);
    });
    EXPECT_EQ(form.ImagePath, folder.File("chooser/new 4x5.jpg"));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_EQ(folder.Read("settings.dat"), "pics/start.jpg\r\n");
    form.close();
    // The failure is reported once, at the close; at the accept the new picture was taken without
    // a message.
    EXPECT_EQ(errors.messages, QStringList {"File access denied."});
}

TEST_F(ChoosePictureTest, CancelLeavesPuzzleAndGameAsTheyWereAndTheClockStandsMeanwhile)
{
    const QImage board = form.Image1->Picture();
    const QSize size = form.size();
    const std::function<void(TForm2&)> cancels[] = {
        [](TForm2& chooser) { Click(chooser.ImNo); },
        [](TForm2& chooser) { chooser.close(); },
    };
    // The second round starts from the game that the first one left running, so it also shows that
    // a cancelled chooser can be opened again.
    for (const auto& cancel : cancels) {
        const int before = form.ElapsedSeconds;
        ClickSettings([&](TForm2& chooser) {
            ASSERT_TRUE(WaitForListing(chooser, {"new 4x5.jpg"}));
            ASSERT_TRUE(ClickListed(chooser, "new 4x5.jpg"));
            RunEventsFor(30);  // some ticks of the clock
            EXPECT_EQ(form.ElapsedSeconds, before) << "the game clock stands while the chooser is open";
            cancel(chooser);
        });
        EXPECT_TRUE(WaitUntil([&] { return form.ElapsedSeconds > before; })) << "and counts on once it is gone";
        EXPECT_TRUE(form.findChildren<TForm2*>().isEmpty());
        EXPECT_EQ(form.ImagePath, "pics/start.jpg");
        EXPECT_EQ(form.ColCount, 8);
        EXPECT_EQ(form.RowCount, 7);
        EXPECT_EQ(form.size(), size);
        EXPECT_EQ(form.Image1->Picture(), board);
        EXPECT_FALSE(form.GameStopped);
        EXPECT_TRUE(form.ClockRunning);
        // No events run between the end of the wait and this line, so no tick can fall between the
        // label and the seconds it is compared with.
        EXPECT_EQ(form.Label1->text(), ClockLabel());
        EXPECT_EQ(form.ImLamp->Picture(), form.lamp1->Picture());
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

// Whatever fails in taking a picture or building a puzzle, the grid, the
// board, the piece lists, the stack and the tray still agree, the game is
// stopped, and the board shows something true.
TEST_F(ChoosePictureTest, AFailedPictureChangeOrBuildLeavesAStoppedGameWhosePartsAgree)
{
    const std::string bgError = "Cannot open file \"" + folder.File("bg.jp_") + "\". No such file or directory.";
    const std::string newPicture = folder.File("chooser/new 4x5.jpg");
    const std::string pictureError = "Cannot open file \"" + newPicture + "\". No such file or directory.";
    const std::string startError =
        "Cannot open file \"" + folder.File("pics/start.jpg") + "\". No such file or directory.";

    struct Case {
        const char* what;
        const char* removed;  ///< just before the picture is accepted or the lamp pressed
        bool accept;          ///< else the lamp starts a new game
        std::string error;
        int cols, rows;       ///< the grid afterwards
        int pieces;           ///< pieces left afterwards: all, or none when the build failed
    };
    const Case cases[] = {
        // Nothing has changed yet: the picture before stays, with its puzzle.
        {"background gone at an accept", "bg.jp_", true, bgError, 8, 7, 56},
        {"picture gone after it was listed", "chooser/new 4x5.jpg", true, pictureError, 8, 7, 56},
        // The build has emptied the lists: no puzzle is left.
        {"picture gone at the lamp", "pics/start.jpg", false, startError, 8, 7, 0},
        {"background gone at the lamp", "bg.jp_", false, bgError, 8, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The round before has removed one of these files, so all three are written again.
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("pics/start.jpg", 71 * 8 + 10, 59 * 7 + 10);
        folder.WritePicture("chooser/new 4x5.jpg", 71 * 4 + 10, 59 * 5 + 10);
        // The lamp is a toggle. The first round finds the fixture's game running; later rounds
        // find the game stopped by the failure before, and this press builds a full puzzle again
        // even where the lists were left empty.
        if (form.GameStopped)
            form.ImLampClick();
        // A piece placed on its home cell.
        TMyPanel* panel = form.PieceWindow;
        const puzzle::CellIndex home = puzzle::HomeCell(panel->CurrentPiece, form.RowCount);
        // The centre of the home cell: cells are 68 x 56 and the first starts at 22, 20 in the
        // board picture, so its centre is 56, 48. Column 2, row 3 gives 192, 216, to which the
        // board's own position is added.
        const QPoint onBoard = QPoint(68 * home.col + 56, 56 * home.row + 48) + form.Image1->pos();
        Press(panel, {56, 48});
        // The helpers take points relative to the panel. Its position is read anew for the
        // release, so that the drop stays on the same board point even if the panel has moved.
        MoveHeld(panel, onBoard - panel->pos());
        Release(panel, onBoard - panel->pos());
        ASSERT_GE(form.Board.Cell(home.col, home.row).Occupant, 0);
        const int trayTop = form.Tray.StackTop;
        errors.messages.clear();
        if (c.accept) {
            ClickSettings([&](TForm2& chooser) {
                ASSERT_TRUE(WaitForListing(chooser, {"new 4x5.jpg"}));
                ASSERT_TRUE(ClickListed(chooser, "new 4x5.jpg"));
                // Removed only after the listing and the click have succeeded, so the failure
                // falls in the accept and not in the preview.
                std::remove(folder.File(c.removed).c_str());
                Click(chooser.ImYes);
            });
        } else {
            form.ImLampClick();  // stops the game
            std::remove(folder.File(c.removed).c_str());
            // A click through the control rather than a direct call, so that the failure of the
            // build ends up as a recorded message.
            Click(form.ImLamp);
        }
        EXPECT_EQ(errors.messages, QStringList {QString::fromStdString(c.error)});
        EXPECT_EQ(BrokenPlayRule(form), "");
        EXPECT_EQ(form.ColCount, c.cols);
        EXPECT_EQ(form.RowCount, c.rows);
        EXPECT_EQ(form.ImageList1.Count(), c.pieces);
        EXPECT_EQ(form.ImagePath, "pics/start.jpg") << "an unreadable picture is not taken";
        EXPECT_TRUE(form.GameStopped);
        EXPECT_FALSE(form.ClockRunning);
        EXPECT_EQ(form.ImLamp->Picture(), form.lamp2->Picture());
        EXPECT_EQ(form.Label1->text(), "00:00");
        // A failed build has emptied the lists, so there must be no current piece and no hint. A
        // failed accept stops the game but leaves the puzzle, tray and placed piece alone.
        if (c.pieces == 0) {
            EXPECT_EQ(form.PieceWindow->CurrentPiece, -1);
            form.Button1MouseDown(nullptr);
            EXPECT_TRUE(form.Image3->Picture().isNull()) << "no hint of a puzzle that is not there";
            form.Button1MouseUp(nullptr);
            // No waiting text stays: the fresh outlines, or the bare background.
            if (std::string(c.removed) == "bg.jp_")
                EXPECT_EQ(form.Image1->Picture(),
                          puzzle::DrawWaitingPicture(form.BoardBackground, form.width(), form.RowCount));
            else
                ExpectBoardPicture(form.Image1->Picture(), toolkit::DecodeJpeg("bg.jp_"), form.Board,
                                   {form.ColCount, form.RowCount}, form.MaskList, form.width());
        } else {
            EXPECT_TRUE(form.PieceWindow->isVisible());
            EXPECT_EQ(form.Tray.StackTop, trayTop) << "the tray as it was";
            EXPECT_GE(form.Board.Cell(home.col, home.row).Occupant, 0) << "the placed piece stays";
        }
        // The tray steps without fault.
        Press(form.Image2, {100, 100}, Qt::RightButton);
        // Still the one message of this round's failure: neither the hint nor the tray has added
        // another.
        EXPECT_EQ(errors.messages.size(), 1);
        EXPECT_EQ(BrokenPlayRule(form), "");
    }
}
