// A game is never lost: kept after every move and at the close, resumed as
// it was, the clock standing while nobody plays, a question before the lamp
// throws placed pieces away, and best times at a win.
#include "app/main_window.h"
#include "app/unkept_files.h"
#include "ui/news_popup.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "play/kept_games_file.h"
#include "play/piece_window.h"
#include "puzzle/picture_choices.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/play_invariants.h"
#include "tests/support/question_recorder.h"
#include "tests/support/temp_folder.h"
#include "toolkit/file_writer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>

using namespace testing_support;

namespace {

// A 4 x 3 picture in a player's folder; each window is a run of the program.
class KeepGameTest : public testing::Test {
protected:
    // The members are built in their declared order, whatever this list says: folder comes before
    // inside_, which needs its path. The body then writes the pictures and the settings before
    // Run, because the window reads them by relative name as it starts.
    KeepGameTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        // 71 * 4 + 10 by 59 * 3 + 10 is 294 x 187 pixels, which gives the 4 x 3 grid the tests
        // count on; other.jpg at 223 x 305 gives 3 columns, so a switch of picture shows in
        // ColCount.
        folder.WritePicture("puzzle/washington.jpg", 71 * 4 + 10, 59 * 3 + 10);
        folder.WritePicture("chooser/other.jpg", 71 * 3 + 10, 59 * 5 + 10);
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        chooser::SetPictureFolder(QString::fromStdString(folder.File("chooser/")));
        Run();
    }
    // This folder is set for the whole process, so it is put back here or the next test would
    // inherit a path into a folder that is gone.
    ~KeepGameTest() override { chooser::SetPictureFolder(QString()); }

    /// Closes the window there is, as the player would, and starts another.
    void Run()
    {
        // The constructor's call finds no window yet. Later calls close the old one first, so that
        // whatever the close writes is on disk before the new window reads it.
        if (form)
            form->close();
        // The new window is built before the assignment destroys the old one, so for a moment both
        // exist and pointers taken from the old window are dead after this line.
        form = std::make_unique<TForm1>();
        form->show();
        form->Timer2->stop();  // ticks come from the test
    }

    /// Drops the tray's piece on its home cell; lets the keeping happen.
    void PlaceTrayPiece()
    {
        // The piece is gripped at (56, 48) in its own window and carried to the same point of its
        // home cell's box. Piece 5 with 3 rows has its home in column 1, row 2, so the target is
        // (68 + 56, 112 + 48) = (124, 160) on the board. The tray must be showing a piece.
        TMyPanel* panel = form->PieceWindow;
        const puzzle::CellIndex home = puzzle::HomeCell(panel->CurrentPiece, form->RowCount);
        const QPoint onBoard = QPoint(68 * home.col + 56, 56 * home.row + 48) + form->Image1->pos();
        Press(panel, {56, 48});
        // The mouse helpers take points relative to the widget they act on, hence the subtraction
        // of the panel's own position.
        MoveHeld(panel, onBoard - panel->pos());
        // The position is read afresh, so the release lands on the same point of the board even
        // though the drag may have moved the panel.
        Release(panel, onBoard - panel->pos());
        QCoreApplication::processEvents();
    }

    std::vector<int> Occupants() const
    {
        // Cells are listed column by column, the order the games file uses, so the two lists
        // compare directly: with 3 rows, index 5 is column 1, row 2. A negative number is an empty
        // cell.
        std::vector<int> cells;
        for (int c = 0; c < form->ColCount; ++c)
            for (int r = 0; r < form->RowCount; ++r)
                cells.push_back(form->Board.Cell(c, r).Occupant);
        return cells;
    }

    std::vector<play::KeptGame> KeptGames() const
    {
        // Read from the disk and not from the window, so a comparison with the window shows what a
        // restart would find.
        return play::ParseKeptGames(folder.Read(play::kKeptGamesFile));
    }

    // Declared ahead of the window and so destroyed after it: a window that is torn down still has
    // its folder and the recorder for its messages.
    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;

protected:
    // Declared last and therefore destroyed first, while the current directory is still the
    // temporary folder.
    std::unique_ptr<TForm1> form;
};

}  // namespace

// The state to compare is copied out before Run, since the window that holds it does not survive
// the restart.
TEST_F(KeepGameTest, AClosedGameComesBackAsItWasWithTheClockHeldUntilThePlayerPresses)
{
    form->ImLampClick();
    PlaceTrayPiece();
    PlaceTrayPiece();
    // Seven ticks make 6 seconds, because the first one only brings the clock to 0; hence the
    // 00:06 and the 6 expected after the restart.
    for (int i = 0; i < 7; ++i)
        form->Timer2Timer();
    const QImage board = form->Image1->Picture();
    const std::vector<int> occupants = Occupants();
    const int shown = form->PieceWindow->CurrentPiece;
    const int top = form->Tray.StackTop;
    // Without this check two drops that missed would leave an empty board, and the comparisons
    // below would pass without having tested a placed piece.
    ASSERT_EQ(std::count_if(occupants.begin(), occupants.end(), [](int p) { return p >= 0; }), 2);

    Run();
    EXPECT_FALSE(form->GameStopped);
    EXPECT_EQ(form->ImLamp->Picture(), form->lamp1->Picture()) << "the lamp lit";
    EXPECT_EQ(Occupants(), occupants);
    EXPECT_EQ(form->Tray.StackTop, top);
    EXPECT_EQ(form->PieceWindow->CurrentPiece, shown);
    EXPECT_EQ(form->Image1->Picture(), board) << "the same shapes, the same pieces drawn";
    EXPECT_EQ(form->Label1->text(), "00:06");  // the first tick after a start shows 00:00
    EXPECT_EQ(BrokenPlayRule(*form), "");

    // This tick arrives before the player has done anything in the new window, so it must not
    // count.
    form->Timer2Timer();
    EXPECT_EQ(form->ElapsedSeconds, 6) << "held until the player is back";
    // The press ends the hold, and the next tick takes the clock from 6 to 7.
    Press(form->Image2, {100, 100}, Qt::RightButton);  // a step through the tray
    form->Timer2Timer();
    EXPECT_EQ(form->ElapsedSeconds, 7);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

// The window is never closed in this test, so whatever the file holds was written by the moves
// themselves.
TEST_F(KeepGameTest, AGameIsKeptAfterEveryMoveNotOnlyAtTheClose)
{
    form->ImLampClick();
    PlaceTrayPiece();
    std::vector<play::KeptGame> kept = KeptGames();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].occupants, Occupants());
    EXPECT_EQ(kept[0].stackTop, form->Tray.StackTop);

    // A piece lifted and still in hand is kept in its cell.
    const auto placed = std::find_if(kept[0].occupants.begin(), kept[0].occupants.end(), [](int p) { return p >= 0; });
    // The index is turned back into a place on the board with the 3 rows of this grid: index 5
    // gives column 5 / 3 = 1 and row 5 % 3 = 2, which is pressed at (124, 160).
    const int cell = static_cast<int>(placed - kept[0].occupants.begin());
    const QPoint at(68 * (cell / 3) + 56, 56 * (cell % 3) + 48);
    // A press without a release leaves the piece in hand while the file is looked at.
    Press(form->Image1, at);
    QCoreApplication::processEvents();
    EXPECT_EQ(KeptGames().at(0).occupants, kept[0].occupants);
    // Dropped on the tray: the board is empty again, and so is the kept one.
    Release(form->Image1, form->Image2->geometry().center());
    QCoreApplication::processEvents();
    // The new list replaces the one that placed points into, so only the cell number worked out
    // from it may be used from here on.
    kept = KeptGames();
    EXPECT_TRUE(std::all_of(kept.at(0).occupants.begin(), kept[0].occupants.end(), [](int p) { return p < 0; }));
}

TEST_F(KeepGameTest, TheLampAsksBeforePlacedPiecesAreThrownAwayAndNoKeepsAll)
{
    // The recorder answers no until its answer is changed further down, and notes the questions so
    // that their number and wording can be checked.
    QuestionRecorder answers(false);
    form->ImLampClick();
    form->ImLampClick();
    EXPECT_TRUE(answers.questions.isEmpty()) << "nothing placed: it stops at once";
    EXPECT_TRUE(form->GameStopped);

    form->ImLampClick();
    PlaceTrayPiece();
    // Two ticks bring the clock to 00:01, so that a clock wrongly set back to 00:00 by the refused
    // question would be noticed.
    form->Timer2Timer();
    form->Timer2Timer();
    const std::vector<int> occupants = Occupants();
    const QString clock = form->Label1->text();
    form->ImLampClick();
    ASSERT_EQ(answers.questions.size(), 1);
    EXPECT_EQ(answers.questions[0], "End this game? The pieces on the board will be lost.");
    EXPECT_FALSE(form->GameStopped);
    EXPECT_TRUE(form->ClockRunning);
    EXPECT_EQ(form->Label1->text(), clock);
    EXPECT_EQ(Occupants(), occupants);
    EXPECT_EQ(form->ImLamp->Picture(), form->lamp1->Picture());

    // The same press is now answered with yes, so the difference in outcome comes from the answer
    // alone.
    answers.answer = true;
    form->ImLampClick();
    EXPECT_TRUE(form->GameStopped);
    EXPECT_EQ(form->Label1->text(), "00:00");
    EXPECT_TRUE(KeptGames().empty()) << "a game stopped with the lamp is kept no more";
    Run();
    EXPECT_TRUE(form->GameStopped) << "a fresh cut, as designed";
}

// The ticks are sent by hand in each state: two of them make 1 second, the one sent while
// minimised adds nothing, the next makes 2, the one sent while hidden adds nothing, and the last
// makes 3.
TEST_F(KeepGameTest, TheClockStandsWhileTheWindowIsMinimisedOrHidden)
{
    form->ImLampClick();
    form->Timer2Timer();
    form->Timer2Timer();
    form->showMinimized();
    // The change of window state has to reach the window before the tick, or the tick would still
    // find it as it was.
    QCoreApplication::processEvents();
    form->Timer2Timer();
    EXPECT_EQ(form->ElapsedSeconds, 1);
    form->showNormal();
    QCoreApplication::processEvents();
    form->Timer2Timer();
    EXPECT_EQ(form->ElapsedSeconds, 2);
    form->hide();
    form->Timer2Timer();
    EXPECT_EQ(form->ElapsedSeconds, 2);
    form->show();
    form->Timer2Timer();
    EXPECT_EQ(form->ElapsedSeconds, 3);
}

TEST_F(KeepGameTest, EachPictureKeepsItsGameAcrossASwitchAndARestart)
{
    // The callback is set up before the click, because the click is what opens the chooser. An
    // ASSERT that fails inside it leaves only the callback, not the test.
    auto choose = [&](const char* name) {
        WhenChooserOpens([&](TForm2& chooser) {
            // The listing has to name the file before an entry can be picked from it.
            ASSERT_TRUE(WaitForListing(chooser, {"other.jpg"}));
            ASSERT_TRUE(ClickListed(chooser, name));
            Click(chooser.ImYes);
        });
        Click(form->ImSettings);
    };
    form->ImLampClick();
    PlaceTrayPiece();
    const std::vector<int> first = Occupants();
    choose("other.jpg");
    EXPECT_TRUE(form->GameStopped) << "the designed stop of the game left behind";
    EXPECT_EQ(form->ColCount, 3);
    form->ImLampClick();
    PlaceTrayPiece();
    PlaceTrayPiece();
    const std::vector<int> second = Occupants();
    Run();  // the chooser's picture is the current one now
    EXPECT_EQ(Occupants(), second);
    EXPECT_FALSE(form->GameStopped);

    // Back to the first picture, which is not in the chooser's folder.
    form->close();
    // Written after the close, which stores the window's own picture and would overwrite this
    // line; the reset then leaves Run no window to close a second time.
    folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
    form.reset();
    Run();
    EXPECT_EQ(Occupants(), first);
    // Both games are in the file, so resuming the first has not cost the second.
    EXPECT_EQ(KeptGames().size(), 2u);
}

TEST_F(KeepGameTest, AWinRecordsItsTimeAndOnlyAFasterOneReplacesIt)
{
    // A win at a given time takes one tick more than its seconds: win(50) sends 51. The tray then
    // shows a negative piece number once its last piece is placed, which ends the loop.
    auto win = [&](int seconds) {
        form->ImLampClick();
        for (int i = 0; i <= seconds; ++i)  // the first tick shows 00:00
            form->Timer2Timer();
        while (form->PieceWindow->CurrentPiece >= 0)
            PlaceTrayPiece();
        ASSERT_TRUE(form->GameStopped);
    };
    win(50);
    EXPECT_EQ(form->Label1->toolTip(), "Solved in 0:50: your first time for this picture at 4 x 3.");
    // The pointer is checked first with an ASSERT, since the lines after it go through it.
    ASSERT_TRUE(form->WinNews);
    EXPECT_TRUE(form->WinNews->isVisible());
    EXPECT_EQ(form->WinNews->text(), form->Label1->toolTip());
    EXPECT_TRUE(KeptGames().empty()) << "a won game is kept no more";
    // 70 seconds is slower than the 50 on record, so the message names both times and the record
    // stays; the 40 of the next win then replaces it.
    win(70);
    EXPECT_EQ(form->Label1->toolTip(), "Solved in 1:10. Best time: 0:50.");
    win(40);
    EXPECT_EQ(form->Label1->toolTip(), "New best time: 0:40 (best before: 0:50).");
    // The next game's clock names the best time, not the last win's news.
    form->ImLampClick();
    // A help event is what Qt sends a widget when the mouse rests on it. Sending it by hand gives
    // the clock its chance to refresh the text before it is read.
    QHelpEvent asked(QEvent::ToolTip, {5, 5}, form->Label1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(form->Label1, &asked);
    EXPECT_EQ(form->Label1->toolTip(), "Best time: 0:40");
    // Nothing is placed, so the lamp stops this game without a question and the next window starts
    // with none.
    form->ImLampClick();
    Run();
    QHelpEvent hover(QEvent::ToolTip, {5, 5}, form->Label1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(form->Label1, &hover);
    EXPECT_EQ(form->Label1->toolTip(), "Best time: 0:40");

    // The chooser shows it beside the grid of the highlighted picture, which
    // is the same picture under another name.
    std::rename(folder.File("puzzle/washington.jpg").c_str(), folder.File("chooser/renamed.jpg").c_str());
    QString shown;
    // Both results start at values that fail below, so a chooser that never opened cannot pass.
    // They are copied out because the chooser is at hand only inside the callback.
    bool shownBeside = false;
    WhenChooserOpens([&](TForm2& chooser) {
        ASSERT_TRUE(WaitForListing(chooser, {"other.jpg", "renamed.jpg"}));
        // A picture without a record is highlighted first, which shows that the label follows the
        // highlight and is not simply left visible.
        ASSERT_TRUE(ClickListed(chooser, "other.jpg"));
        EXPECT_FALSE(chooser.BestTimeLabel->isVisible()) << "no record for this one";
        ASSERT_TRUE(ClickListed(chooser, "renamed.jpg"));
        shown = chooser.BestTimeLabel->text();
        // Being visible is not enough: the label must lie to the right of Label1 and end inside
        // the chooser, or it would be covered or cut off.
        shownBeside = chooser.BestTimeLabel->isVisible()
            && chooser.BestTimeLabel->geometry().left() > chooser.Label1->geometry().right()
            && chooser.BestTimeLabel->geometry().right() < chooser.width();
        Click(chooser.ImNo);
    });
    Click(form->ImSettings);
    EXPECT_EQ(shown, "best 0:40");
    EXPECT_TRUE(shownBeside);
}

// The news beside the clock after a win is the clock's tooltip: a hover over
// the clock adds no second copy, and the news, which floats above every
// window, makes way for the chooser.
TEST_F(KeepGameTest, AWinsNewsIsTheClocksOnlyTooltipAndMakesWayForTheChooser)
{
    form->ImLampClick();
    while (form->PieceWindow->CurrentPiece >= 0)
        PlaceTrayPiece();
    ASSERT_TRUE(form->GameStopped);
    ASSERT_TRUE(form->WinNews && form->WinNews->isVisible());
    QHelpEvent hover(QEvent::ToolTip, {5, 5}, form->Label1->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(form->Label1, &hover);
    // A tooltip window that the hover raised must have had its chance to appear before the windows
    // are counted.
    QCoreApplication::processEvents();
    int tooltips = 0;
    // The news is itself a window of the tooltip type, so the one expected here is the news, and a
    // second would be a copy raised by the hover.
    for (const QWidget* window : QApplication::topLevelWidgets())
        tooltips += window->isVisible() && window->windowType() == Qt::ToolTip;
    EXPECT_EQ(tooltips, 1);

    // Starts as true, so that the check also fails when the chooser never opens.
    bool newsOverChooser = true;
    WhenChooserOpens([&](TForm2& chooser) {
        newsOverChooser = form->WinNews->isVisible();
        Click(chooser.ImNo);
    });
    Click(form->ImSettings);
    EXPECT_FALSE(newsOverChooser);
}

TEST_F(KeepGameTest, ADamagedOrForeignGamesFileNeverStopsTheGameFromStarting)
{
    // An entry that breaks off in its edges under a right header, 300 KiB of a single letter, and
    // a header with another number.
    const std::string files[] = {
        "quiltara-games 1\ngame 5 4 3 0 0\npicture puzzle/washington.jpg\nstamp 1 2 3\nedges 1\n",
        std::string(300 * 1024, 'x'),
        "quiltara-games 7\n",
    };
    for (const std::string& bytes : files) {
        folder.Write(play::kKeptGamesFile, bytes);
        Run();
        EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
        EXPECT_TRUE(form->GameStopped);
        // Twelve pieces are the full 4 x 3 cut, so the puzzle was made afresh and not left half
        // built.
        EXPECT_EQ(form->ImageList1.Count(), 12);
    }
}

TEST_F(KeepGameTest, KeysKeepTheGameAsTheMouseDoes)
{
    // The events go straight to the window, so the test does not depend on which widget has the
    // focus. The events processed at the end let the keeping happen before the file is read.
    const auto key = [this](int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier);
        QCoreApplication::sendEvent(form.get(), &release);
        QCoreApplication::processEvents();
    };
    key(Qt::Key_Space);
    ASSERT_FALSE(form->GameStopped);
    // One step forward and two back, so the tray is left one step to the other side of where it
    // began and both directions are seen to be kept.
    for (int code : {int(Qt::Key_Tab), int(Qt::Key_Backtab), int(Qt::Key_Backtab)}) {
        const int topBefore = form->Tray.StackTop;
        key(code);
        // If the step had not moved the tray, the comparison below would hold even for a file that
        // was never written again.
        ASSERT_NE(form->Tray.StackTop, topBefore);
        ASSERT_EQ(KeptGames().size(), 1u);
        EXPECT_EQ(KeptGames()[0].stackTop, form->Tray.StackTop) << "a step through the tray is kept, key " << code;
    }

    // Read only now, because the steps through the tray have changed which piece is shown.
    const int piece = form->PieceWindow->CurrentPiece;
    const puzzle::CellIndex home = puzzle::HomeCell(piece, form->RowCount);
    key(Qt::Key_Right);  // the first board key only shows the cursor, on the top-left cell
    for (int c = 0; c < home.col; ++c)
        key(Qt::Key_Right);
    for (int r = 0; r < home.row; ++r)
        key(Qt::Key_Down);
    key(Qt::Key_Return);
    ASSERT_EQ(form->Board.Cell(home.col, home.row).Occupant, piece);
    EXPECT_EQ(KeptGames().at(0).occupants, Occupants()) << "a piece placed by a key is kept";
    EXPECT_EQ(BrokenPlayRule(*form), "");
}

// A photo twice the largest grid's area is 10 x 10 whether its corner is cut
// or the whole of it scaled down: the two are different puzzles all the same.
TEST_F(KeepGameTest, AGameOfThePicturesCornerIsNotResumedOnThePictureScaledDownWhole)
{
    folder.WritePicture("big.jpg", 1504, 1242);
    form->close();  // the close stores its own picture
    form.reset();
    folder.Write("settings.dat", "big.jpg\r\n");
    Run();
    ASSERT_EQ(form->ColCount, 10);
    form->ImLampClick();
    PlaceTrayPiece();
    Run();
    // This restart with unchanged choices is the control: the game does come back, so its absence
    // later is due to the cut alone.
    ASSERT_FALSE(form->GameStopped) << "the corner's game comes back";

    // The choice is written to its file, as if made in an earlier run, and takes effect in the
    // window that Run starts next.
    puzzle::PictureChoices wholePicture;
    wholePicture.wholePicture = true;
    puzzle::WritePictureChoices(wholePicture);
    Run();
    ASSERT_TRUE(form->WholePicture);
    // The grid is 10 x 10 in both cases, so its size cannot tell the two puzzles apart.
    EXPECT_EQ(form->ColCount, 10);
    EXPECT_EQ(form->RowCount, 10);
    EXPECT_TRUE(form->GameStopped) << "a fresh cut of the whole picture";
    const std::vector<int> cells = Occupants();
    EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](int p) { return p < 0; }));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(KeepGameTest, AFolderRemovedWhilePlayingIsToldOnceAndTheCloseNamesWhatIsLostAndStillEnds)
{
    form->ImLampClick();
    PlaceTrayPiece();
    ASSERT_EQ(KeptGames().size(), 1u);
    // This is the program's current directory, so from here on its writes by relative name have
    // nowhere to go.
    std::filesystem::remove_all(folder.Path());
    // Flush makes the pending write run to its end, failure included, and the events processed
    // after it carry the result to the window. Checked any earlier, the notice might not be there
    // yet.
    const auto placeAndLand = [this] {
        PlaceTrayPiece();
        toolkit::PlayerFileWriter().Flush();
        QCoreApplication::processEvents();  // the writer's word reaches the window
    };
    const auto notices = [this] {
        QStringList shown;
        // Popups that were hidden remain children of the window, so only the visible ones count as
        // notices.
        for (const ui::NewsPopup* popup : form->findChildren<ui::NewsPopup*>())
            if (popup->isVisible())
                shown << popup->text();
        return shown;
    };
    placeAndLand();
    EXPECT_EQ(notices(), QStringList {UnkeptFiles::NoticeText("File not found")});
    // The first notice is put away, so that one seen after the next move could only be a new one.
    for (ui::NewsPopup* popup : form->findChildren<ui::NewsPopup*>())
        popup->hide();
    placeAndLand();
    EXPECT_TRUE(notices().isEmpty()) << "told once";
    EXPECT_TRUE(errors.messages.isEmpty()) << "no box while playing";

    EXPECT_TRUE(form->close()) << "the window stayed open";
    // The window object is still there after the close, because the test's pointer owns it.
    EXPECT_TRUE(form->WriteFailed());
    // One box at the close names the three files together, in place of a box for each.
    EXPECT_EQ(errors.messages,
              QStringList {"These files could not be written, so what they keep is lost: choices.dat, games.dat, "
                           "settings.dat (File not found)"});
}
