/*
 * Starts and closes the main window in a temporary data folder and checks the window's state, the
 * boxes it reports and the settings file it leaves. The fixture makes that folder the current one,
 * so the relative paths here and in the program meet the same files. Later tests start the window
 * twice, once from work done ahead by EarlyStart and once alone, and require the same screen and
 * messages from both. Files must be in their final state before an EarlyStart or a form is made,
 * since both work from what they find there.
 */
#include "app/early_start.h"
#include "app/main_window.h"
#include "ui/picture_control.h"
#include "play/kept_game.h"
#include "play/kept_games_file.h"
#include "puzzle/piece_stack.h"
#include "puzzle/puzzle_build.h"
#include "puzzle/random.h"
#include "toolkit/jpeg_file.h"
#include "play/piece_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/temp_folder.h"

#include <QRegion>
#include <cstdio>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using testing_support::ErrorRecorder;
using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;

namespace {

// A data folder as the program ships it: settings, background and the
// default 640 x 480 picture, which gives an 8 x 7 grid.
class StartupTest : public testing::Test {
protected:
    StartupTest() : inside_(folder.Path())
    {
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    // Has to stay below `folder`: it is built from the folder's path, and members are destroyed in
    // reverse, so it goes before the folder does.
    ScopedCurrentDir inside_;
};

}  // namespace

TEST_F(StartupTest, StoredPictureBecomesCurrentAndTheWindowIsLaidOutForIt)
{
    folder.WritePicture("pics/other.jpg", 300, 250);  // 4 x 4
    // Bare line feeds and a second line, both of which the close must replace: the file read back
    // at the end holds one line ending in CR LF.
    folder.Write("settings.dat", "pics/other.jpg\nsecond line\n");
    TForm1 form;
    form.show();
    EXPECT_FALSE(form.StartupFailed());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_EQ(form.ImagePath, "pics/other.jpg");
    EXPECT_EQ(form.BackgroundPath, "bg.jp_");
    EXPECT_EQ(form.ColCount, 4);
    EXPECT_EQ(form.RowCount, 4);
    // The width follows the columns, here 68 * 4 + 215 = 487. Four rows do not change the height
    // of 520.
    EXPECT_EQ(form.size(), QSize(68 * 4 + 215, 520));
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.ClockRunning);
    EXPECT_FALSE(form.Dragging);
    EXPECT_TRUE(form.ShowTime);
    ASSERT_NE(form.PieceWindow, nullptr);
    EXPECT_EQ(form.PieceWindow->objectName(), "Panel1");
    EXPECT_EQ(form.PieceBuffer.size(), QSize(113, 99));
    // The background's area that the face and the cut of a 4 x 4 grid use,
    // as a full decode gives it.
    const QImage background = toolkit::DecodeJpeg("bg.jp_").convertToFormat(QImage::Format_RGB32);
    // The area is that of a 4 x 4 board picture: 68 * 4 + 218 = 490 wide, and 520 high because 56
    // * 4 + 56 = 280 is less than that minimum.
    EXPECT_EQ(form.BoardBackground, background.copy(0, 0, 490, 520));

    EXPECT_TRUE(form.close());
    EXPECT_EQ(folder.Read("settings.dat"), "pics/other.jpg\r\n");
}

TEST_F(StartupTest, UnusableStoredPictureFallsBackToTheDefaultSilently)
{
    folder.Write("notes.txt", "not a picture");
    // Writing a file below it turns `pics/dir.jpg` into a folder, a path that exists and has a
    // picture's ending but cannot be read as one.
    folder.Write("pics/dir.jpg/inside", "");
    const std::string stored[] = {"", "missing.jpg", "notes.txt", "pics/dir.jpg", "/dev/null"};
    for (const std::string& line : stored) {
        // Written anew in each round, because closing the window has just replaced the stored line
        // with the default picture.
        folder.Write("settings.dat", line + "\n");
        TForm1 form;
        form.show();
        EXPECT_EQ(form.ImagePath, "puzzle/washington.jpg") << line;
        EXPECT_EQ(form.ColCount, 8);
        EXPECT_EQ(form.RowCount, 7);
        form.close();
        EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n") << line;
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(StartupTest, PathBytesRoundTripThroughTheSettingsFile)
{
    // The bytes E9 and FF do not form valid UTF-8 here. A path converted to text and back on the
    // way would change, and then neither the picture nor the final comparison would match.
    const std::string name = "pics/\xE9t\xE9 \xFF.jpg";  // not UTF-8
    folder.WritePicture(name, 223, 187);
    folder.Write("settings.dat", name + "\r\n");
    TForm1 form;
    form.show();
    EXPECT_EQ(form.ImagePath, name);
    EXPECT_EQ(form.ColCount, 3);
    EXPECT_EQ(form.RowCount, 3);
    form.close();
    EXPECT_EQ(folder.Read("settings.dat"), name + "\r\n");
}

TEST_F(StartupTest, MissingSettingsFileEndsStartUpWithTheBox)
{
    std::remove("settings.dat");
    TForm1 form;
    form.show();
    EXPECT_TRUE(form.StartupFailed());
    EXPECT_EQ(errors.messages, QStringList {"File not found."});
    // Start-up stops before the piece window is made. With a bad background, in the next test, it
    // gets further and the piece window exists.
    EXPECT_EQ(form.PieceWindow, nullptr);
}

TEST_F(StartupTest, MissingOrBrokenBackgroundEndsStartUpWithTheBox)
{
    std::remove("bg.jp_");
    {
        TForm1 form;
        form.show();
        EXPECT_TRUE(form.StartupFailed());
        EXPECT_NE(form.PieceWindow, nullptr);
    }
    folder.Write("bg.jp_", "GIF89a");
    {
        TForm1 form;
        form.show();
        EXPECT_TRUE(form.StartupFailed());
    }
    // The recorder is not cleared between the two starts, so it holds one message from each, in
    // order.
    const QStringList expected {
        QString::fromStdString("Cannot open file \"" + folder.File("bg.jp_") + "\". No such file or directory."),
        "JPEG error #53.",  // not a JPEG file
    };
    EXPECT_EQ(errors.messages, expected);
}

TEST_F(StartupTest, MissingDefaultPictureLeavesTheDesignedWindowUnshaped)
{
    std::remove("puzzle/washington.jpg");
    // Both the stored picture and the default are gone, so there is nothing left to fall back on.
    folder.Write("settings.dat", "gone.jpg\r\n");
    TForm1 form;
    form.show();
    // This is no failed start: one box is shown, and the window stays open and can be closed as
    // usual.
    EXPECT_FALSE(form.StartupFailed());
    ASSERT_EQ(errors.messages.size(), 1);
    // The box names the default picture. That the stored `gone.jpg` was missing goes unreported.
    EXPECT_EQ(errors.messages.front().toStdString(),
              "Cannot open file \"" + folder.File("puzzle/washington.jpg") + "\". No such file or directory.");
    EXPECT_TRUE(form.isVisible());
    // The designed size, not one worked out from a grid: the default 8 x 7 picture would give a
    // width of 68 * 8 + 215 = 759.
    EXPECT_EQ(form.size(), QSize(753, 539));
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.PieceWindow->isVisible());
    form.close();
    // The default's path is stored even though its picture does not exist.
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n");
}

TEST_F(StartupTest, ReadOnlySettingsKeepTheWindowOpenUntilAWriteSucceeds)
{
    TForm1 form;
    form.show();
    chmod("settings.dat", 0444);
    // Closing writes the settings first, and a refused write refuses the close, so the window must
    // still be whole and usable afterwards.
    EXPECT_FALSE(form.close());
    EXPECT_EQ(errors.messages, QStringList {"File access denied."});
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.PieceWindow, nullptr) << "nothing is released by a refused close";

    chmod("settings.dat", 0644);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n");
}

namespace {

// What a start-up left on show, and what it reported.
struct StartOutcome {
    // Set by StartWindow from the form. `pieces` and `backgrounds` run in parallel, with one entry
    // of each for a piece number.
    bool failed = true;
    bool builtEarly = false;
    QStringList messages;
    QImage board;
    std::vector<QImage> pieces;
    std::vector<QImage> backgrounds;
};

// Starts a window once and copies out what it shows. The recorder is emptied first, so that the
// outcome holds this start's messages alone and two outcomes can be compared.
StartOutcome StartWindow(ErrorRecorder& errors, bool early)
{
    errors.messages.clear();
    // Declared before the form, so it is destroyed after it. It stays empty for a start without
    // early work.
    std::optional<EarlyStart> work;
    TForm1 form;
    if (early)
        form.TakeStartFrom(work.emplace());
    // The early work has to be handed over before this call, as the outcome is read straight after
    // it.
    form.show();
    StartOutcome outcome {form.StartupFailed(), form.StartBuiltEarly(), errors.messages, {}, {}, {}};
    // A start that ended early may have no board control. The picture then stays null, and two
    // null pictures compare as equal.
    if (form.Image1)
        outcome.board = form.Image1->Picture();
    for (int piece = 0; piece < form.ImageList1.Count(); ++piece) {
        outcome.pieces.push_back(form.ImageList1.Entry(piece));
        outcome.backgrounds.push_back(form.ImageList_bg.Entry(piece));
    }
    return outcome;
}

// Leaves `builtEarly` out, as that is where the two starts are meant to differ. The callers check
// it themselves.
void ExpectSameScreen(const StartOutcome& early, const StartOutcome& alone)
{
    EXPECT_EQ(early.failed, alone.failed);
    EXPECT_EQ(early.messages, alone.messages);
    EXPECT_TRUE(early.board == alone.board);
    EXPECT_TRUE(early.pieces == alone.pieces);
    EXPECT_TRUE(early.backgrounds == alone.backgrounds);
}

}  // namespace

// The shapes of a fresh cut are drawn at random, so the window's own build
// of the same shapes is made here to compare with, pixel for pixel. The build
// made beside the toolkit takes the background's pixels for its board
// picture; the next game decodes the background again and cuts from it.
TEST_F(StartupTest, AFreshCutMadeBesideTheToolkitIsTheOneTheWindowWouldShow)
{
    EarlyStart work;
    TForm1 form;
    form.TakeStartFrom(work);
    form.show();
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    ASSERT_TRUE(form.StartBuiltEarly());
    const puzzle::GridSize grid {form.ColCount, form.RowCount};
    // The background's area for the grid, as the start decodes it.
    const QImage background = TopLeftArea(DecodeStartBackground("bg.jp_"), puzzle::BackgroundArea(grid));
    const auto expectBuildOfTheBoardsShapes = [&] {
        // A failed assertion here leaves only the lambda, not the test.
        ASSERT_EQ(form.ImageList1.Count(), grid.columns * grid.rows);
        // A copy carries the shapes on show into the second build and keeps the form's own board
        // out of it. The cutter and the random generator are the form's and are shared.
        puzzle::Board board = form.Board;
        toolkit::ImageList pieces {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
        toolkit::ImageList backgrounds {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
        puzzle::BuildOutput output {board, {pieces, backgrounds}, {}};
        puzzle::BuildPuzzle({form.ImagePath, form.BackgroundPath, background, grid, form.width(), true,
                             form.WholePicture, true},
                            form.Cutter, form.Random, output);
        EXPECT_TRUE(form.Image1->Picture() == output.boardPicture);
        for (int piece = 0; piece < pieces.Count(); ++piece) {
            EXPECT_TRUE(form.ImageList1.Entry(piece) == pieces.Entry(piece)) << piece;
            EXPECT_TRUE(form.ImageList_bg.Entry(piece) == backgrounds.Entry(piece)) << piece;
        }
    };
    expectBuildOfTheBoardsShapes();
    // The next game is cut without the early build, so the same comparison now covers the window's
    // own path.
    form.Button2Click();
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_EQ(form.BoardBackground, background);
    expectBuildOfTheBoardsShapes();
}

TEST_F(StartupTest, TheBuildMadeBesideTheToolkitIsNotTakenOnceItsPictureWasReplaced)
{
    EarlyStart work;
    // Taken directly, without a form, to test the check that decides whether a build may be used.
    const std::unique_ptr<EarlyBuild> build = work.TakeBuild();
    ASSERT_TRUE(build);
    const puzzle::BuildInput input {build->picturePath, build->backgroundPath, QImage(), build->grid,
                                    build->windowWidth,  true,                   build->wholePicture, false};
    // The build must fit first. Otherwise the refusal below could come from a wrongly filled input
    // and would prove nothing about the file.
    ASSERT_TRUE(build->Fits(input, puzzle::Board()));
    // The same size, so the same grid: only the file tells the two apart.
    const std::string before = folder.Read("puzzle/washington.jpg");
    folder.Write("puzzle/replacement.jpg", before);
    // Renaming puts a different file with the same bytes under the old name. Writing into the
    // existing file would have kept its identity.
    ASSERT_EQ(std::rename("puzzle/replacement.jpg", "puzzle/washington.jpg"), 0);
    EXPECT_FALSE(build->Fits(input, puzzle::Board())) << "another file in the picture's place";
}

TEST_F(StartupTest, AKeptGameResumedFromTheBuildMadeBesideTheToolkitShowsAsTheWindowsOwn)
{
    const StartOutcome fresh = StartWindow(errors, false);
    ASSERT_FALSE(fresh.failed);
    // Half the pieces at home, the rest in the tray.
    puzzle::Board board;
    // A source that gives 7 every time makes the same shapes and the same deal on every run.
    puzzle::RandomGenerator random([] { return 7u; });
    puzzle::AssignEdgeCodes(board, 8, 7, random);
    puzzle::TrayStack tray;
    puzzle::DealPieces(tray, 56, random);
    // Every second slot of the 56 is moved, from 0 to 54, which puts 28 pieces on the board and
    // leaves 28 in the tray.
    for (int slot = 0; slot < tray.StackSize; slot += 2) {
        const puzzle::CellIndex home = puzzle::HomeCell(tray.PieceStack[slot], 7);
        board.Cell(home.col, home.row).Occupant = tray.PieceStack[slot];
        // Emptied so that no piece is both on the board and in the tray, which would not be a
        // position that play can reach.
        tray.PieceStack[slot] = puzzle::NoPiece;
    }
    // The stamp is taken from the picture as it lies in the folder now, so the picture must not be
    // rewritten before the starts below.
    const play::KeptGame game =
        play::CaptureGame("puzzle/washington.jpg", *play::StampOfPicture("puzzle/washington.jpg"), board, {8, 7}, tray, 75);
    ASSERT_TRUE(play::IsSound(game));
    folder.Write(play::kKeptGamesFile, play::FormatKeptGames({game}));

    // Both starts resume the same stored shapes. That is what allows a comparison by pixel, which
    // two fresh random cuts would not.
    const StartOutcome alone = StartWindow(errors, false);
    const StartOutcome early = StartWindow(errors, true);
    EXPECT_TRUE(early.builtEarly);
    EXPECT_FALSE(alone.board == fresh.board) << "the kept game was not resumed";
    ExpectSameScreen(early, alone);
}

// Whatever fails beside the toolkit's start is done again by the window,
// which reports it with the same boxes, in the same order, and ends or goes
// on as it would have.
TEST_F(StartupTest, WhatFailsBesideTheToolkitReachesTheSameBoxesAsTheWindowsOwnWork)
{
    // `damage` is run inside a complete data folder and spoils one thing in it. Some cases use
    // bare relative paths and so depend on the current folder.
    struct Case {
        const char* what;
        std::function<void(TempFolder&)> damage;
    };
    const Case cases[] = {
        {"no settings file", [](TempFolder&) { std::remove("settings.dat"); }},
        {"settings in a folder", [](TempFolder&) {
             std::remove("settings.dat");
             mkdir("settings.dat", 0755);
         }},
        {"no background", [](TempFolder&) { std::remove("bg.jp_"); }},
        {"a background that is no picture", [](TempFolder& f) { f.Write("bg.jp_", "GIF89a"); }},
        {"a background cut short", [](TempFolder& f) { f.Write("bg.jp_", f.Read("bg.jp_").substr(0, 300)); }},
        {"no picture to cut", [](TempFolder& f) {
             std::remove("puzzle/washington.jpg");
             f.Write("settings.dat", "gone.jpg\r\n");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so that no damage carries over into the next one.
        TempFolder caseFolder;
        // Must be in force before `damage` runs, or the relative paths would remove the fixture's
        // files instead of this case's. It also makes both starts report the same full paths.
        const ScopedCurrentDir inside(caseFolder.Path());
        caseFolder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        caseFolder.WritePicture("bg.jp_", 900, 620);
        caseFolder.WritePicture("puzzle/washington.jpg", 640, 480);
        c.damage(caseFolder);
        const StartOutcome alone = StartWindow(errors, false);
        const StartOutcome early = StartWindow(errors, true);
        // Shows that the damage took effect. Two starts that both went well would agree as well
        // and would test nothing.
        EXPECT_FALSE(alone.messages.isEmpty()) << "nothing failed";
        EXPECT_FALSE(early.builtEarly);
        ExpectSameScreen(early, alone);
    }
}
