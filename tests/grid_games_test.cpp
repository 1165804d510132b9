// The player's grid choice in the chooser, and every grid and cut of one
// picture keeping its own game whatever order they are chosen in.
#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "chooser/shell_views.h"
#include "play/kept_games_file.h"
#include "play/piece_window.h"
#include "puzzle/grid_choice.h"
#include "puzzle/picture_grids.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace testing_support;

namespace {

// 780 x 400 is 10 x 6 both as its top-left corner and scaled down whole:
// the same grid, two puzzles. Its fewest pieces are 5 x 3.
constexpr puzzle::GridSize kLargest {10, 6};
constexpr puzzle::GridSize kFewest {5, 3};

class GridGamesTest : public testing::Test {
protected:
    GridGamesTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        folder.WritePicture("photos/wide.jpg", 780, 400);
        chooser::SetPictureFolder(QString::fromStdString(folder.File("photos/")));
        Run();
    }
    ~GridGamesTest() override { chooser::SetPictureFolder(QString()); }

    void Run()
    {
        if (form)
            form->close();
        form = std::make_unique<TForm1>();
        form->show();
        form->Timer2->stop();
    }

    /// Chooses the wide picture, the whole of it or not, at its fewest or its
    /// most pieces: the fewest by the minus key, the most by the plus button.
    void Choose(bool whole, bool fewest)
    {
        WhenChooserOpens([&](TForm2& chooser) {
            ASSERT_TRUE(WaitForListing(chooser, {"wide.jpg"}));
            ASSERT_TRUE(ClickListed(chooser, "wide.jpg"));
            if (chooser.WholePictureChosen() != whole)
                Click(chooser.WholePictureBox);
            for (int i = 0; i < 10; ++i) {
                if (fewest) {
                    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
                    QCoreApplication::sendEvent(chooser.ShellListView1, &minus);
                } else if (chooser.GridMore->isVisible()) {
                    Click(chooser.GridMore);
                }
            }
            const puzzle::GridSize shown = chooser.ChosenGrid();
            EXPECT_TRUE(puzzle::SameGrid(shown, fewest ? kFewest : kLargest));
            Click(chooser.ImYes);
        });
        Click(form->ImSettings);
    }

    void PlaceTrayPiece()
    {
        TMyPanel* panel = form->PieceWindow;
        const puzzle::CellIndex home = puzzle::HomeCell(panel->CurrentPiece, form->RowCount);
        const QPoint onBoard = QPoint(68 * home.col + 56, 56 * home.row + 48) + form->Image1->pos();
        Press(panel, {56, 48});
        MoveHeld(panel, onBoard - panel->pos());
        Release(panel, onBoard - panel->pos());
        QCoreApplication::processEvents();
    }

    std::vector<int> Occupants() const
    {
        std::vector<int> cells;
        for (int c = 0; c < form->ColCount; ++c)
            for (int r = 0; r < form->RowCount; ++r)
                cells.push_back(form->Board.Cell(c, r).Occupant);
        return cells;
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;

protected:
    std::unique_ptr<TForm1> form;
};

struct Choice {
    bool whole;
    bool fewest;
    const char* puzzle;  ///< the fewest pieces are one puzzle with the box on or off
};

const Choice kChoices[] = {
    {false, false, "corner"}, {true, false, "scaled whole"}, {false, true, "fewest"}, {true, true, "fewest"}};

}  // namespace

// Every sequence of two and of three choices, then back to the first: each
// choice resumes its own puzzle's game exactly as it was left, or starts a
// fresh one, and a piece placed in it joins that game only. The sequences
// run one after another, so that every game lives through all the others.
TEST_F(GridGamesTest, NoSequenceOfChoicesLosesAKeptGame)
{
    std::map<std::string, std::vector<int>> games;
    auto visit = [&](const Choice& choice, const std::string& trail) {
        SCOPED_TRACE(trail);
        Choose(choice.whole, choice.fewest);
        const auto kept = games.find(choice.puzzle);
        if (kept != games.end()) {
            EXPECT_EQ(Occupants(), kept->second) << "resumed as it was left";
            EXPECT_FALSE(form->GameStopped);
        } else {
            const std::vector<int> cells = Occupants();
            EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](int p) { return p < 0; }));
            form->ImLampClick();
        }
        // Never so many that a game is won and forgotten.
        const std::vector<int> cells = Occupants();
        if (std::count_if(cells.begin(), cells.end(), [](int p) { return p >= 0; }) < 6)
            PlaceTrayPiece();
        games[choice.puzzle] = Occupants();
    };
    for (int length = 2; length <= 3; ++length) {
        const int count = length == 2 ? 4 * 3 : 4 * 3 * 3;
        for (int n = 0; n < count; ++n) {
            // The n-th sequence of `length` choices, each unlike the one before.
            std::vector<int> sequence {n % 4};
            for (int rest = n / 4; static_cast<int>(sequence.size()) < length; rest /= 3)
                sequence.push_back((sequence.back() + 1 + rest % 3) % 4);
            sequence.push_back(sequence.front());
            std::string trail;
            for (const int i : sequence) {
                trail += std::string(trail.empty() ? "" : " > ") + kChoices[i].puzzle + (kChoices[i].whole ? "(on)" : "(off)");
                visit(kChoices[i], trail);
                if (HasFatalFailure() || HasFailure())
                    return;
            }
        }
    }
    EXPECT_EQ(play::ParseKeptGames(folder.Read(play::kKeptGamesFile)).size(), 3u);
    // A restart comes back to the last choice's game.
    const std::vector<int> last = Occupants();
    Run();
    EXPECT_EQ(Occupants(), last);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

// The chooser proposes the grid a picture was last played at; the label
// shows the choice and the buttons step it, none beyond either end.
TEST_F(GridGamesTest, TheChooserProposesTheLastGridAndStepsWithinTheOffer)
{
    Choose(false, true);
    EXPECT_EQ(form->ColCount, kFewest.columns);
    EXPECT_EQ(form->RowCount, kFewest.rows);
    EXPECT_TRUE(puzzle::SameGrid(
        *puzzle::RememberedGrid(puzzle::ReadPictureGrids(), folder.File("photos/wide.jpg")), kFewest));
    Run();
    EXPECT_EQ(form->ColCount, kFewest.columns) << "the next run plays the same grid";

    WhenChooserOpens([&](TForm2& chooser) {
        ASSERT_TRUE(WaitForListing(chooser, {"wide.jpg"}));
        ASSERT_TRUE(ClickListed(chooser, "wide.jpg"));
        EXPECT_EQ(chooser.Label1->text(), "5 x 3") << "the grid last played";
        EXPECT_TRUE(chooser.GridFewer->isVisible());
        EXPECT_FALSE(chooser.GridFewer->isEnabled());
        EXPECT_FALSE(chooser.GridFewer->geometry().intersects(chooser.Label1->geometry()));
        EXPECT_FALSE(chooser.GridMore->geometry().intersects(chooser.Label1->geometry()));
        chooser.StepGrid(-1);
        EXPECT_EQ(chooser.Label1->text(), "5 x 3");
        QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
        QCoreApplication::sendEvent(chooser.ShellListView1, &plus);
        EXPECT_EQ(chooser.Label1->text(), "6 x 4");
        EXPECT_EQ(ChosenGridCols, 6);
        Click(chooser.ImNo);
    });
    Click(form->ImSettings);
    EXPECT_EQ(form->ColCount, kFewest.columns) << "a cancel changes nothing";
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}
