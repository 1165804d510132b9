// The real program on a slow disk (every sync takes 300 ms, preloaded): a
// burst of keys is shown as fast as on any disk, and a kill right after it
// loses at most the last move.
#include "tests/x11/program_test.h"

#include "play/kept_games_file.h"
#include "puzzle/random.h"

#include <chrono>
#include <csignal>
#include <thread>

using namespace x11_harness;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

const char* const kPicture = "pictures/puzzle.jpg";  // 250 x 200: 3 x 3
const QPoint kTrayPiece(255 + 56, 95 + 48);
const QRect kTray(255, 95, 113, 99);

class SlowDiskOnX : public ProgramTest {
protected:
    /// A 3 x 3 game kept with every piece in the tray.
    void WriteKeptGame()
    {
        puzzle::Board board;
        puzzle::RandomGenerator random;
        puzzle::AssignEdgeCodes(board, 3, 3, random);
        puzzle::TrayStack tray;
        tray.StackSize = 9;
        tray.StackTop = 8;
        for (int slot = 0; slot < 9; ++slot)
            tray.PieceStack[slot] = slot;
        const auto game = play::CaptureGame(kPicture, *play::StampOfPicture(folder.File(kPicture)), board, {3, 3}, tray, 5);
        folder.Write(play::kKeptGamesFile, play::FormatKeptGames({game}));
    }

    int KeptTop() const
    {
        const auto kept = play::ParseKeptGames(folder.Read(play::kKeptGamesFile));
        return kept.empty() ? -1 : kept[0].stackTop;
    }

    QImage Tray() { return X().Grab(kTray.translated(place.topLeft())); }

    QRect place;
};

}  // namespace

TEST_F(SlowDiskOnX, ABurstOfKeysShowsAtOnceAndAKillAfterItLosesAtMostTheLastMove)
{
#ifndef QUILTARA_SLOW_SYNC
    GTEST_SKIP() << "the slow disk is built with the benchmarks";
#else
    WriteFlatBackground(qRgb(120, 170, 140));
    folder.WritePicture(kPicture, 250, 200);
    folder.Write("settings.dat", std::string(kPicture) + "\r\n");
    WriteKeptGame();
    extraEnvironment = {"LD_PRELOAD=" QUILTARA_SLOW_SYNC, "QUILTARA_SYNC_DELAY_MS=300"};
    StartServer({1280, 1024});
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window) << ProgramLog();
    place = X().Geometry(*window);
    X().MoveTo(place.topLeft() + kTrayPiece);  // keys go where the pointer is
    std::this_thread::sleep_for(500ms);

    // Each step of the tray, one at a time: its look, and its top slot once
    // the file has it.
    std::vector<QImage> looks {Tray()};
    std::vector<int> tops {KeptTop()};
    for (int step = 1; step <= 9; ++step) {
        X().TapKey("Tab");
        ASSERT_TRUE(WaitUntil([&] { return Tray() != looks.back(); })) << "step " << step;
        std::this_thread::sleep_for(800ms);  // the write in flight and the newest
        looks.push_back(Tray());
        tops.push_back(KeptTop());
    }
    ASSERT_EQ(looks[9], looks[0]) << "nine steps go round a tray of nine";
    ASSERT_EQ(tops[9], tops[0]);

    // Twenty steps go round twice and two more.
    for (int key = 0; key < 20; ++key)
        X().TapKey("Tab");
    const auto lastKey = Clock::now();
    ASSERT_TRUE(WaitUntil([&] { return Tray() == looks[2]; })) << ProgramLog();
    const auto shown = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - lastKey);
    EXPECT_LT(shown.count(), 100) << "the last step waited for the disk";

    std::this_thread::sleep_for(1000ms);
    X().TapKey("Tab");
    kill(Program().Pid(), SIGKILL);
    ASSERT_TRUE(Program().WaitForExit(kPatience));
    const int kept = KeptTop();
    EXPECT_TRUE(kept == tops[2] || kept == tops[3])
        << "kept top slot " << kept << ", the burst left " << tops[2] << ", the last key " << tops[3];
#endif
}

TEST_F(SlowDiskOnX, AKillATenthOfASecondAfterABurstLosesAtMostTheLastMove)
{
#ifndef QUILTARA_SLOW_SYNC
    GTEST_SKIP() << "the slow disk is built with the benchmarks";
#else
    WriteFlatBackground(qRgb(120, 170, 140));
    folder.WritePicture(kPicture, 250, 200);
    folder.Write("settings.dat", std::string(kPicture) + "\r\n");
    WriteKeptGame();
    extraEnvironment = {"LD_PRELOAD=" QUILTARA_SLOW_SYNC, "QUILTARA_SYNC_DELAY_MS=1000"};
    StartServer({1280, 1024});
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window) << ProgramLog();
    place = X().Geometry(*window);
    X().MoveTo(place.topLeft() + kTrayPiece);
    std::this_thread::sleep_for(500ms);

    // Each step's top slot, learnt one step at a time.
    std::vector<int> tops {KeptTop()};
    for (int step = 1; step <= 9; ++step) {
        X().TapKey("Tab");
        ASSERT_TRUE(WaitUntil([&] { return KeptTop() != tops.back(); })) << "step " << step;
        tops.push_back(KeptTop());
    }
    // Nine steps went round; a burst of twenty, 15 a second, ends two past.
    for (int key = 0; key < 20; ++key) {
        X().TapKey("Tab");
        std::this_thread::sleep_for(66ms);
    }
    std::this_thread::sleep_for(100ms);
    kill(Program().Pid(), SIGKILL);
    ASSERT_TRUE(Program().WaitForExit(kPatience));
    const int kept = KeptTop();
    EXPECT_TRUE(kept == tops[2] || kept == tops[1])
        << "kept top slot " << kept << ", the last key left " << tops[2] << ", the one before " << tops[1];
#endif
}
