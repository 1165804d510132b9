// The piece box on the real program: B on a 10 x 10 game opens it over the
// board, the arrow keys and Return take a piece into the tray, and the keys
// place that piece on its own cell; read back from the screen and from the
// games file that every move writes.
#include "tests/x11/program_test.h"

#include "play/kept_game.h"
#include "play/kept_games_file.h"

#include <thread>

using namespace x11_harness;

namespace {

constexpr QRgb kFace = qRgb(120, 170, 140);
constexpr QRgb kBox = qRgb(14, 74, 40);  ///< the piece box's ground
constexpr int kColumns = 10;

class PieceBoxOnX : public ProgramTest {
protected:
    std::vector<play::KeptGame> Kept() const { return play::ParseKeptGames(folder.Read(play::kKeptGamesFile)); }
};

}  // namespace

TEST_F(PieceBoxOnX, BOpensTheBoxOnATenByTenGameAndTheKeysTakeAPieceAndPlaceIt)
{
    const QRgb face = WriteFlatBackground(kFace);
    folder.WritePicture("pictures/puzzle.jpg", 760, 620);
    folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
    StartServer({1280, 1024});
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window);
    const QRect place = X().Geometry(*window);
    ASSERT_EQ(place.width(), 68 * kColumns + 215) << "not a 10-column game";
    // The box's corner, inside the board's panel, where no tile reaches.
    const QPoint boxCorner = place.topLeft() + QPoint(21 + 2, 19 + 2);
    const QPoint firstCell = place.topLeft() + QPoint(56, 48);
    ASSERT_TRUE(WaitUntil([&] { return (X().PixelAt(firstCell) & 0xFFFFFF) == (face & 0xFFFFFF); }))
        << "the face is not painted";

    // The keys go to the window under the pointer: over the tray.
    X().MoveTo(place.topLeft() + QPoint(68 * kColumns + 51 + 56, 95 + 48));
    X().TapKey("space");
    // A game is kept from the clock's first tick on.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    X().TapKey("b");
    ASSERT_TRUE(WaitUntil([&] { return (X().PixelAt(boxCorner) & 0xFFFFFF) == (kBox & 0xFFFFFF); }))
        << "B opened no box; " << ProgramLog();
    Screenshot("box open");

    // The second piece of the tray's order, taken by the keys.
    X().TapKey("Right");
    X().TapKey("Return");
    ASSERT_TRUE(WaitUntil([&] { return (X().PixelAt(boxCorner) & 0xFFFFFF) != (kBox & 0xFFFFFF); }))
        << "Return left the box open";
    play::KeptGame game;
    ASSERT_TRUE(WaitUntil([&] {
        const auto kept = Kept();
        if (kept.empty())
            return false;
        game = kept[0];
        return true;
    })) << "the move was not kept";
    ASSERT_EQ(game.stack.size(), 100u);
    int second = -1;
    int seen = 0;
    for (int slot = 99; slot >= 0 && second < 0; --slot)
        if (game.stack[slot] >= 0 && ++seen == 2)
            second = slot;
    EXPECT_EQ(game.stackTop, second) << "the tray does not show the box's second piece";
    const int piece = game.stack[game.stackTop];
    ASSERT_GE(piece, 0);

    // Placed by the keys on its own cell: Return shows the cursor on the
    // top-left cell, the arrows walk it there, Return drops the tray's piece.
    X().TapKey("Return");
    for (int i = 0; i < piece / kColumns; ++i)
        X().TapKey("Right");
    for (int i = 0; i < piece % kColumns; ++i)
        X().TapKey("Down");
    X().TapKey("Return");
    EXPECT_TRUE(WaitUntil([&] {
        const auto kept = Kept();
        return !kept.empty() && kept[0].occupants[piece] == piece;
    })) << "piece " << piece << " was not placed; " << ProgramLog();
    Screenshot("placed");
}
