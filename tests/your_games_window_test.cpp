// The player's games on the main window: G opens them with the clock
// standing, a kept game is taken up as choosing its picture takes it up,
// forgetting asks when it should, and the texts fit in every language.
#include "app/main_window.h"
#include "app/window_layout.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/picture_folder.h"
#include "play/kept_games_file.h"
#include "play/piece_window.h"
#include "play/your_games_window.h"
#include "toolkit/player_language.h"
#include "puzzle/random.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/question_recorder.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>

using namespace testing_support;

namespace {

/// What the player sees of a game and what goes on from it.
struct GameView {
    // The fields cover both the state of the form and what it draws, so a game that is restored in
    // memory but painted wrongly still differs.
    std::string picture;
    int columns = 0;
    int rows = 0;
    std::vector<int> occupants;
    int stackTop = 0;
    int trayPiece = 0;
    int seconds = 0;
    QString clock;
    QImage board;
    bool stopped = true;

    // Compares every field, the board image by its pixels, so a new field joins the comparison
    // without further work.
    bool operator==(const GameView&) const = default;
};

class YourGamesTest : public testing::Test {
protected:
    // The files have to be in place before Run makes the form. The constructor itself makes no
    // form, so a test can still change them first.
    YourGamesTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 71 * 4 + 10, 59 * 3 + 10);
        // At 223 by 305 pixels this is a puzzle of 3 by 5, which differs from the 4 by 3 of the
        // first picture, so a mix-up of the two games shows in the grid.
        folder.WritePicture("chooser/other.jpg", 71 * 3 + 10, 59 * 5 + 10);
        // Names the picture the form starts with.
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        chooser::SetPictureFolder(QString::fromStdString(folder.File("chooser/")));
    }
    // The picture folder is set for the whole process, so it is reset here, or later tests would
    // look in a folder that belongs to this one.
    ~YourGamesTest() override { chooser::SetPictureFolder(QString()); }

    void Run()
    {
        form = std::make_unique<TForm1>();
        form->show();
        form->Timer2->stop();  // ticks come from the test
    }

    void PlaceTrayPiece()
    {
        TMyPanel* panel = form->PieceWindow;
        const puzzle::CellIndex home = puzzle::HomeCell(panel->CurrentPiece, form->RowCount);
        // The point where the held spot has to land, in the form's coordinates. For column 1 and
        // row 2 it is 68 + 56 = 124 across and 112 + 48 = 160 down, plus the position of the board
        // image.
        const QPoint onBoard = QPoint(68 * home.col + 56, 56 * home.row + 48) + form->Image1->pos();
        Press(panel, {56, 48});
        MoveHeld(panel, onBoard - panel->pos());
        // The panel's position is read again, since it follows the mouse during the move. The same
        // point on the form therefore has other panel coordinates now than in the line before.
        Release(panel, onBoard - panel->pos());
        QCoreApplication::processEvents();
    }

    void Tick(int seconds)
    {
        // Calls the timer's handler directly, so no real time passes and the count of ticks is
        // exact.
        for (int i = 0; i < seconds; ++i)
            form->Timer2Timer();
    }

    GameView View() const
    {
        GameView view;
        view.picture = form->ImagePath;
        view.columns = form->ColCount;
        view.rows = form->RowCount;
        // Column by column: the piece at column c and row r ends up at index c * RowCount + r.
        for (int c = 0; c < form->ColCount; ++c)
            for (int r = 0; r < form->RowCount; ++r)
                view.occupants.push_back(form->Board.Cell(c, r).Occupant);
        view.stackTop = form->Tray.StackTop;
        view.trayPiece = form->PieceWindow->CurrentPiece;
        view.seconds = form->ElapsedSeconds;
        view.clock = form->Label1->text();
        view.board = form->Image1->Picture();
        view.stopped = form->GameStopped;
        return view;
    }

    void Choose(const char* name)
    {
        // The handler is handed over before the click that opens the chooser. A failed assertion
        // inside it leaves only the lambda, and the test goes on after Choose.
        WhenChooserOpens([&](TForm2& chooser) {
            // Waits for other.jpg whatever name is asked for, as it is the one picture the fixture
            // puts in the chooser's folder.
            ASSERT_TRUE(WaitForListing(chooser, {"other.jpg"}));
            ASSERT_TRUE(ClickListed(chooser, name));
            Click(chooser.ImYes);
        });
        Click(form->ImSettings);
    }

    static void Key(QWidget* to, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        // Sent straight to the widget, so the test does not depend on which window has the focus.
        QApplication::sendEvent(to, &press);
        QApplication::sendEvent(to, &release);
        QCoreApplication::processEvents();
    }

    play::YourGamesWindow* OpenWithG()
    {
        Key(form.get(), Qt::Key_G);
        play::YourGamesWindow* window = form->YourGames();
        // A window that exists but is hidden counts as not opened, so callers need to check only
        // for null.
        return window && window->isVisible() ? window : nullptr;
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;

protected:
    // Declared last and so destroyed first: the form goes while the current directory, the error
    // recorder and the folder are still there.
    std::unique_ptr<TForm1> form;
};

}  // namespace

TEST_F(YourGamesTest, AKeptGameTakenUpFromTheWindowIsTheGameChoosingItsPictureGives)
{
    Run();
    form->ImLampClick();
    PlaceTrayPiece();
    Tick(5);
    // Taken before the other picture is chosen, as the state this game must come back to.
    const GameView washington = View();
    Choose("other.jpg");
    form->ImLampClick();
    PlaceTrayPiece();
    PlaceTrayPiece();
    Tick(9);
    const GameView other = View();

    play::YourGamesWindow* window = OpenWithG();
    ASSERT_TRUE(window);
    // Both games are listed: the one left by choosing another picture and the one still on the
    // board.
    ASSERT_EQ(window->GameList->count(), 2);
    EXPECT_EQ(window->GameList->currentRow(), 0) << "the last game played, ready for Return";
    // The text a screen reader is given for the row. The grid of 3 by 5 makes the 15 pieces, two
    // of them placed.
    const QString spoken = window->GameList->item(0)->data(Qt::AccessibleTextRole).toString();
    for (const char* part : {"other.jpg", "3 x 5", "2 of 15", "0:08"})
        EXPECT_TRUE(spoken.contains(QLatin1String(part))) << spoken.toStdString() << " lacks " << part;
    Tick(3);
    EXPECT_EQ(form->ElapsedSeconds, other.seconds) << "the clock stands while the window is open";

    // Row 0 is the game being played, so one step down reaches the Washington game.
    Key(window->GameList, Qt::Key_Down);
    Key(window->GameList, Qt::Key_Return);
    EXPECT_FALSE(window->isVisible());
    GameView back = View();
    EXPECT_FALSE(back.stopped);
    // The flag was checked on its own just above. Setting it equal leaves the comparison to the
    // remaining fields.
    back.stopped = washington.stopped;
    EXPECT_TRUE(back == washington) << "the board, the tray and the clock as they were left";
    EXPECT_EQ(errors.messages.size(), 0);

    // The other game, once from the window and once from the chooser: the same.
    window = OpenWithG();
    ASSERT_TRUE(window);
    // The Washington game is now the last one played and heads the list, so the same two keys take
    // up the other game.
    Key(window->GameList, Qt::Key_Down);
    Key(window->GameList, Qt::Key_Return);
    const GameView fromWindow = View();
    // Goes back to Washington, so that choosing the other picture next is a real change of game
    // and not a choice of the one already on the board.
    window = OpenWithG();
    ASSERT_TRUE(window);
    Key(window->GameList, Qt::Key_Down);
    Key(window->GameList, Qt::Key_Return);
    ASSERT_EQ(form->ImagePath, washington.picture);
    Choose("other.jpg");
    EXPECT_TRUE(View() == fromWindow);
    EXPECT_EQ(fromWindow.occupants, other.occupants);
    EXPECT_EQ(fromWindow.seconds, other.seconds);
}

TEST_F(YourGamesTest, ForgettingAsksWhenPiecesLieOnTheBoardAndLeavesEveryOtherGame)
{
    Run();
    form->ImLampClick();
    PlaceTrayPiece();
    Choose("other.jpg");
    form->ImLampClick();  // a game of the other picture with no piece placed
    Key(form.get(), Qt::Key_Space);
    Key(form.get(), Qt::Key_Space);
    ASSERT_FALSE(form->GameStopped);
    play::YourGamesWindow* window = OpenWithG();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->GameList->count(), 2);
    // Reads the file anew at each call, so the checks see what is on disk and not just what the
    // list shows.
    const auto kept = [&] { return play::ParseKeptGames(folder.Read(play::kKeptGamesFile)); };
    ASSERT_EQ(kept().size(), 2u);

    window->GameList->setCurrentRow(1);  // washington, one piece placed
    {
        // Answers every question with no. The recorders live in separate blocks, so each is gone
        // before the next begins and counts only its own questions.
        QuestionRecorder no(false);
        Key(window->GameList, Qt::Key_Delete);
        EXPECT_EQ(no.questions.size(), 1);
        EXPECT_EQ(window->GameList->count(), 2);
        EXPECT_EQ(kept().size(), 2u);
    }
    {
        QuestionRecorder yes(true);
        Key(window->GameList, Qt::Key_Delete);
        EXPECT_EQ(yes.questions.size(), 1);
        ASSERT_EQ(window->GameList->count(), 1);
        ASSERT_EQ(kept().size(), 1u);
        // The last nine characters are the file name, so the check does not depend on how the
        // folder is written in front of it.
        EXPECT_EQ(kept()[0].picture.substr(kept()[0].picture.size() - 9), "other.jpg");
    }
    {
        // Would answer yes, so the count of questions, not the outcome, shows that nothing was
        // asked.
        QuestionRecorder never(true);
        window->GameList->setCurrentRow(0);
        Key(window->GameList, Qt::Key_Delete);
        EXPECT_EQ(never.questions.size(), 0) << "nothing placed: nothing to lose";
        EXPECT_EQ(kept().size(), 0u);
        // With the last game forgotten there is nothing left to take up.
        EXPECT_FALSE(window->ResumeButton->isEnabled());
    }
}

TEST_F(YourGamesTest, AGameWhosePictureIsGoneOrChangedSaysSoAndIsNotTakenUp)
{
    Run();
    form->ImLampClick();
    PlaceTrayPiece();
    Choose("other.jpg");
    ASSERT_EQ(play::ParseKeptGames(folder.Read(play::kKeptGamesFile)).size(), 1u);
    // The picture is changed first and removed second. The refused game stays in the list, so one
    // kept game serves both rounds.
    for (const bool gone : {false, true}) {
        SCOPED_TRACE(gone ? "gone" : "changed");
        if (gone)
            std::remove(folder.File("puzzle/washington.jpg").c_str());
        else
            folder.WritePicture("puzzle/washington.jpg", 71 * 4 + 10, 59 * 3 + 12);
        play::YourGamesWindow* window = OpenWithG();
        ASSERT_TRUE(window);
        window->GameList->setCurrentRow(0);
        // The game of the picture on the board was not kept: none was started.
        ASSERT_EQ(window->GameList->count(), 1);
        EXPECT_TRUE(window->GameList->item(0)->text().contains(gone ? "gone" : "changed"));
        Key(window->GameList, Qt::Key_Return);
        // A refusal leaves the window open with its status line showing, and the picture on the
        // board stays as it was.
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(window->Status->isHidden());
        EXPECT_EQ(form->ImagePath.substr(form->ImagePath.size() - 9), "other.jpg");
        // Closed by hand, since the refused game did not close it and the next round opens it
        // again with G.
        window->reject();
    }
    EXPECT_EQ(errors.messages.size(), 0);
}

TEST_F(YourGamesTest, TheWindowOpensBeforeItsPicturesAndShowsThemAsTheyCome)
{
    Run();
    form->ImLampClick();
    PlaceTrayPiece();
    play::YourGamesWindow* window = OpenWithG();
    ASSERT_TRUE(window);
    // Taken at once after opening, at the same box size as the later image, so the two can be
    // compared pixel by pixel.
    const QImage placeholder = window->GameList->item(0)->icon().pixmap(play::YourGamesWindow::SmallPictureBox()).toImage();
    window->WaitForPictures();
    // The end of the decodes does not mean the list has its pictures yet, so the test goes on
    // waiting until one is counted as shown.
    ASSERT_TRUE(WaitUntil([&] { return window->PicturesShown() == 1; }));
    EXPECT_NE(window->GameList->item(0)->icon().pixmap(play::YourGamesWindow::SmallPictureBox()).toImage(), placeholder);
}

TEST(YourGamesTexts, EveryTextFitsItsPlaceInEveryLanguage)
{
    for (const QString& language : QStringList {QStringLiteral("en")} + toolkit::ShippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        // The language is set before the window is made, so that the window takes its texts from
        // it.
        toolkit::UseLanguage(language);
        play::YourGamesWindow window(nullptr);
        play::YourGames entries;
        play::RecordEntry record;
        record.name = "a picture with a long name.jpg";
        record.grid = {10, 10};
        // Ten hours at the largest grid, to give the columns long texts to hold.
        record.seconds = 36000;
        record.when = 1'700'000'000;
        entries.best.push_back(record);
        entries.recent.push_back(record);
        window.Show(entries);
        QCoreApplication::processEvents();
        // One text known in advance shows that the language really changed. Without it the loop
        // could measure English every time and still pass.
        if (language == QStringLiteral("de")) {
            EXPECT_EQ(window.windowTitle(), QStringLiteral("Ihre Spiele")) << "the texts are the language's";
        }
        // The minimum hint is the width the layout needs for its contents, so a text that is too
        // long pushes it past the window's own width.
        EXPECT_LE(window.minimumSizeHint().width(), window.width());
        for (QPushButton* button : {window.ResumeButton, window.ForgetButton, window.CloseButton})
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        for (QTreeWidget* list : {window.BestList, window.RecentList})
            for (int column = 1; column < list->columnCount(); ++column)
                EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column) - 1);
        window.reject();
    }
    // The language is set for the whole process, so English is put back for the tests that follow.
    toolkit::UseLanguage(QStringLiteral("en"));
}

TEST(YourGamesButton, SitsOnTheSidePanelClearOfEveryOtherControlAtEveryGrid)
{
    for (int columns = 1; columns <= 10; ++columns) {
        for (int rows = 1; rows <= 10; ++rows) {
            const MainWindowLayout layout = LayOutMainWindow({columns, rows});
            // The layout gives only top left corners, so the sizes of the controls are written out
            // here and must be kept in step with the real ones.
            const QRect games(layout.games, QSize(19, 19));
            EXPECT_TRUE(layout.sidePanel.contains(games)) << columns << "x" << rows;
            const QRect others[] = {
                {layout.look, QSize(55, 40)},     {layout.lamp, QSize(55, 40)},     {layout.settings, QSize(55, 40)},
                {layout.web, QSize(55, 40)},      {layout.logo, QSize(117, 60)},    {layout.question, QSize(19, 19)},
                {layout.muted, QSize(19, 19)},    {layout.minimize, QSize(19, 19)}, {layout.close, QSize(19, 19)},
                {layout.clock, QSize(105, 37)},   {layout.tray, QSize(105, 105)},
            };
            // Rectangles that merely touch do not intersect in Qt: one 19 wide at 0 covers 0 to
            // 18, and a neighbour may start at 19.
            for (const QRect& other : others)
                EXPECT_FALSE(games.intersects(other)) << columns << "x" << rows;
        }
    }
}
