// The player's games on the real program: G opens the window, the keys take
// up a kept game of another picture, and it comes back as it was left.
#include "tests/x11/program_test.h"

#include "play/kept_games_file.h"
#include "puzzle/random.h"

#include <chrono>
#include <thread>

using namespace x11_harness;

namespace {

const char* const kFirst = "pictures/first.jpg";    // 250 x 200: 3 x 3
const char* const kSecond = "pictures/second.jpg";  // 260 x 210: 3 x 3 too

// Places in a 3 x 3 grid's window.
const QPoint kTray(204 + 51 + 56, 95 + 48);
const QPoint kClose(204 + 120 + 9, 10 + 9);
const QRect kClock(204 + 68, 45, 105, 37);
const QRect kBoard(0, 0, 68 * 3 + 40, 56 * 3 + 40);

class YourGamesOnX : public ProgramTest {
protected:
    /// A 3 x 3 game of the picture with `placed` pieces at home.
    play::KeptGame GameOf(const std::string& picture, int elapsed, const std::vector<int>& placed)
    {
        puzzle::Board board;
        puzzle::RandomGenerator random;
        puzzle::AssignEdgeCodes(board, 3, 3, random);
        puzzle::TrayStack tray;
        tray.StackSize = 9;
        tray.StackTop = 8;
        for (int slot = 0; slot < 9; ++slot)
            tray.PieceStack[slot] = slot;
        for (const int piece : placed) {
            board.Cell(piece / 3, piece % 3).Occupant = piece;
            tray.PieceStack[piece] = puzzle::NoPiece;
        }
        return play::CaptureGame(picture, *play::StampOfPicture(folder.File(picture)), board, {3, 3}, tray, elapsed);
    }

    /// Starts the program and waits until its window stops changing.
    bool StartAndSettle()
    {
        StartProgram();
        const auto window = WaitForWindow();
        if (!window)
            return false;
        place = X().Geometry(*window);
        return Settled();
    }

    bool Settled()
    {
        QImage last;
        return WaitUntil([&] {
            const QImage now = X().Grab(place);
            const bool settled = now == last && !now.isNull();
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return settled;
        });
    }

    QImage Look(QRect area) { return X().Grab(area.translated(place.topLeft())); }

    QRect place;
};

}  // namespace

TEST_F(YourGamesOnX, GOpensTheGamesAndTheKeysTakeUpAnotherPicturesGameAsItWasLeft)
{
    WriteFlatBackground(qRgb(120, 170, 140));
    folder.WritePicture(kFirst, 250, 200);
    folder.WritePicture(kSecond, 260, 210);
    StartServer({1280, 1024});

    // The second picture's game as the player left it, seen on its own.
    folder.Write("settings.dat", std::string(kSecond) + "\r\n");
    const play::KeptGame second = GameOf(kSecond, 30, {1, 2, 3});
    folder.Write(play::kKeptGamesFile, play::FormatKeptGames({second}));
    ASSERT_TRUE(StartAndSettle());
    const QImage secondBoard = Look(kBoard);
    const QImage secondClock = Look(kClock);
    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Program().WaitForExit(kPatience)) << "the close did not end the program";

    // Now the first picture is on the board, its game the last played.
    folder.Write("settings.dat", std::string(kFirst) + "\r\n");
    folder.Write(play::kKeptGamesFile, play::FormatKeptGames({GameOf(kFirst, 10, {0, 4}), second}));
    ASSERT_TRUE(StartAndSettle());
    ASSERT_NE(Look(kBoard), secondBoard);

    X().MoveTo(place.topLeft() + kTray);
    X().TapKey("g");
    const auto window = WaitForWindow("Your games");
    ASSERT_TRUE(window) << ProgramLog();
    const QRect games = X().Geometry(*window);
    X().MoveTo(games.center());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    X().TapKey("Down");
    X().TapKey("Return");
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled("Your games").empty(); })) << "the window stays";
    ASSERT_TRUE(WaitForWindow());
    place = WindowGeometry();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Look(kBoard), secondBoard) << "the board as it was left";
    EXPECT_EQ(Look(kClock), secondClock) << "the clock as it was left, still waiting for the player";
    const std::vector<play::KeptGame> kept = play::ParseKeptGames(folder.Read(play::kKeptGamesFile));
    ASSERT_EQ(kept.size(), 2u) << "the game left behind is kept beside it";
    const play::KeptGame& first = kept[0].picture == kFirst ? kept[0] : kept[1];
    EXPECT_EQ(first.picture, kFirst);
    EXPECT_EQ(first.occupants, GameOf(kFirst, 10, {0, 4}).occupants);
}
