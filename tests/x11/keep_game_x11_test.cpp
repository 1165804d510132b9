// A game is never lost, on the real program: kept across a close, SIGTERM
// and SIGKILL, its clock standing while the window is minimised, the lamp's
// question, two pictures' games across a switch and a restart, and best
// times at a win. The games file tells the test where the pieces are.
#include "tests/x11/program_test.h"

#include "toolkit/pixel_file.h"
#include "play/best_times.h"
#include "play/kept_games_file.h"
#include "puzzle/random.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace x11_harness;
using Clock = std::chrono::steady_clock;

namespace {

constexpr QRgb kFace = qRgb(120, 170, 140);
const char* const kPicture = "pictures/puzzle.jpg";  // 250 x 200: 3 x 3

// Places in a 3 x 3 grid's window.
const QPoint kTrayPiece(255 + 56, 95 + 48);
const QPoint kLamp(204 + 80 + 27, 265 + 20);
const QPoint kMinimise(204 + 98 + 9, 10 + 9);
const QPoint kClose(204 + 120 + 9, 10 + 9);
const QRect kClock(204 + 68, 45, 105, 37);
const QRect kBoard(0, 0, 68 * 3 + 40, 56 * 3 + 40);
QPoint CellMiddle(int cell) { return {68 * (cell / 3) + 56, 56 * (cell % 3) + 48}; }

class KeptGameOnX : public ProgramTest {
protected:
    /// A 3 x 3 game of the picture kept as the player left it: `placed`
    /// pieces at home, the rest in the tray in order, the top slot on show.
    void WriteKeptGame(const std::string& picture, int elapsed, const std::vector<int>& placed)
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
        games.push_back(play::CaptureGame(picture, *play::StampOfPicture(folder.File(picture)), board, {3, 3}, tray,
                                          elapsed));
        folder.Write(play::kKeptGamesFile, play::FormatKeptGames(games));
    }

    void WriteFiles(const std::string& picture = kPicture)
    {
        WriteFlatBackground(kFace);
        folder.WritePicture(picture, 250, 200);
        folder.Write("settings.dat", picture + "\r\n");
    }

    /// Starts the program; the window's place once the board is painted.
    QRect StartAndWait()
    {
        StartProgram();
        const auto window = WaitForWindow();
        if (!window)
            return {};
        windowId = *window;
        place = X().Geometry(*window);
        // The clock is painted with the rest once the screen stops changing.
        QImage last;
        WaitUntil([&] {
            const QImage now = X().Grab(place);
            const bool settled = now == last && !now.isNull();
            last = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            return settled;
        });
        return place;
    }

    QImage Look(QRect area) { return X().Grab(area.translated(place.topLeft())); }

    std::vector<play::KeptGame> Kept() const { return play::ParseKeptGames(folder.Read(play::kKeptGamesFile)); }

    /// Drags the tray's piece to its home cell and waits until the games
    /// file holds it there.
    bool PlaceTrayPiece(int piece)
    {
        DragFromTo(place.topLeft() + kTrayPiece, place.topLeft() + CellMiddle(piece));
        return WaitUntil([&] {
            const auto kept = Kept();
            return !kept.empty() && kept[0].occupants[piece] == piece;
        });
    }

    bool Ends(const char* how)
    {
        const auto ending = Program().WaitForExit(kPatience);
        if (!ending)
            ADD_FAILURE() << "the program still runs after " << how;
        return ending.has_value();
    }

    /// True when the area looks the same for `span`: the clock stands.
    bool Stands(QRect area, std::chrono::milliseconds span = std::chrono::milliseconds(2300))
    {
        const QImage before = Look(area);
        std::this_thread::sleep_for(span);
        return Look(area) == before;
    }

    /// A private session bus for the program, as a desktop session has;
    /// returns its address, or nothing when it would not start.
    std::string StartSessionBus()
    {
        const std::string daemon = FindProgram("dbus-daemon");
        int pipeFds[2];
        if (daemon.empty() || pipe2(pipeFds, O_CLOEXEC) != 0)
            return {};
        ChildProcess::Options options;
        options.argv = {daemon, "--session", "--nofork", "--print-address=" + std::to_string(pipeFds[1])};
        options.environment = {"PATH=/usr/bin:/bin"};
        options.logFile = folder.File("bus.log");
        options.inheritedFd = pipeFds[1];
        bus_ = std::make_unique<ChildProcess>(options);
        close(pipeFds[1]);
        const std::string address = ReadStartLine(pipeFds[0], *bus_);
        close(pipeFds[0]);
        return address;
    }

    /// What a screen locker says on the bus as it comes (true) or goes.
    static bool SayScreenLocked(const std::string& bus, bool locked)
    {
        const std::string command = "dbus-send --bus='" + bus
            + "' --type=signal /org/freedesktop/ScreenSaver org.freedesktop.ScreenSaver.ActiveChanged boolean:"
            + (locked ? "true" : "false");
        return std::system(command.c_str()) == 0;
    }

    std::vector<play::KeptGame> games;
    std::unique_ptr<ChildProcess> bus_;
    QRect place;
    XSession::WindowId windowId = 0;
};

}  // namespace

TEST_F(KeptGameOnX, TheSameBoardAndClockAfterACloseSigtermAndSigkill)
{
    WriteFiles();
    WriteKeptGame(kPicture, 65, {});
    StartServer({1280, 1024});
    ASSERT_TRUE(StartAndWait().isValid());
    const QImage heldClock = Look(kClock);
    EXPECT_TRUE(Stands(kClock)) << "a resumed clock waits for the player";

    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Ends("a close"));
    ASSERT_TRUE(StartAndWait().isValid());
    EXPECT_EQ(Look(kClock), heldClock) << "the kept time, still held";

    // Each move is kept at once: whatever ends the program then, the board
    // comes back as the move left it.
    int piece = 8;
    for (const int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        ASSERT_TRUE(PlaceTrayPiece(piece)) << "the move was not kept; " << ProgramLog();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const QImage board = Look(kBoard);
        kill(Program().Pid(), signal);
        ASSERT_TRUE(Ends("the signal"));
        ASSERT_TRUE(StartAndWait().isValid());
        EXPECT_EQ(Look(kBoard), board);
        EXPECT_TRUE(Stands(kClock));
        EXPECT_GE(Kept().at(0).elapsedSeconds, 65);
        --piece;
    }
}

TEST_F(KeptGameOnX, TheClockStandsWhileTheWindowIsMinimised)
{
    WriteFiles();
    WriteKeptGame(kPicture, 0, {});
    StartServer({1280, 1024});
    StartWindowManager();
    ASSERT_TRUE(StartAndWait().isValid());
    ASSERT_TRUE(PlaceTrayPiece(8));
    const auto started = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ClickAt(place.topLeft() + kMinimise);
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kMainTitle).empty(); })) << "not minimised";
    const auto minimised = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(6));
    X().Activate(windowId);
    ASSERT_TRUE(WaitUntil([&] { return !X().ViewableWindowsTitled(kMainTitle).empty(); })) << "not back";
    const auto away = Clock::now() - minimised;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Ends("a close"));
    const double shown = std::chrono::duration<double>(Clock::now() - started - away).count();
    const int counted = Kept().at(0).elapsedSeconds;
    EXPECT_LE(counted, shown + 1.5) << "the clock ran while the window was minimised";
    EXPECT_GE(counted, shown - 2.5) << "the clock did not run again";
}

TEST_F(KeptGameOnX, TheClockStandsWhileTheDesktopSaysTheScreenIsLocked)
{
    WriteFiles();
    WriteKeptGame(kPicture, 0, {});
    const std::string bus = StartSessionBus();
    ASSERT_FALSE(bus.empty()) << "no session bus: " << folder.Read("bus.log");
    extraEnvironment = {"DBUS_SESSION_BUS_ADDRESS=" + bus};
    StartServer({1280, 1024});
    ASSERT_TRUE(StartAndWait().isValid());
    ASSERT_TRUE(PlaceTrayPiece(8));
    const auto started = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(SayScreenLocked(bus, true));
    const auto locked = Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(6));
    ASSERT_TRUE(SayScreenLocked(bus, false));
    const auto away = Clock::now() - locked;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Ends("a close"));
    const double shown = std::chrono::duration<double>(Clock::now() - started - away).count();
    const int counted = Kept().at(0).elapsedSeconds;
    EXPECT_LE(counted, shown + 1.5) << "the clock ran while the screen was locked";
    EXPECT_GE(counted, shown - 2.5) << "the clock did not run again";
}

TEST_F(KeptGameOnX, TheLampAsksWhenPiecesArePlacedAndNoKeepsTheGame)
{
    WriteFiles();
    WriteKeptGame(kPicture, 30, {0, 4});
    StartServer({1280, 1024});
    ASSERT_TRUE(StartAndWait().isValid());
    const QImage board = Look(kBoard);
    const QImage lamp = Look({kLamp - QPoint(27, 20), QSize(55, 40)});
    ClickAt(place.topLeft() + kLamp);
    ASSERT_TRUE(WaitForWindow(kBoxTitle)) << "no question";
    X().TapKey("Escape");  // No
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(Look(kBoard), board);
    EXPECT_EQ(Look({kLamp - QPoint(27, 20), QSize(55, 40)}), lamp) << "the lamp still lit";
    const QImage lit = toolkit::LoadPixelFile(QStringLiteral(":/skin/lamp1.pixels")).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(lamp, lit);
    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Ends("a close"));
    ASSERT_EQ(Kept().size(), 1u);
    EXPECT_EQ(Kept()[0].occupants[4], 4);
}

TEST_F(KeptGameOnX, TwoPicturesKeepTheirGamesAcrossASwitchAndARestart)
{
    WriteFiles();
    WriteKeptGame(kPicture, 10, {0, 4});
    StartServer({1280, 1024});
    ASSERT_TRUE(StartAndWait().isValid());
    const QImage first = Look(kBoard);

    // The chooser opens at the current picture's folder, whose first picture
    // is "balloons.jpg", also 3 x 3.
    folder.WritePicture("pictures/balloons.jpg", 240, 200);
    ClickAt(place.topLeft() + QPoint(204 + 80 + 27, 310 + 20));
    const auto chooser = WaitForWindow("Puzzle Settings");
    ASSERT_TRUE(chooser);
    const QRect dialog = X().Geometry(*chooser);
    const QRect list(dialog.topLeft() + QPoint(202, 2), QSize(220, 120));
    QImage lastLook;
    auto settledSince = Clock::now();
    ASSERT_TRUE(WaitUntil([&] {
        const QImage look = X().Grab(list);
        if (look != lastLook) {
            lastLook = look;
            settledSince = Clock::now();
        }
        return Clock::now() - settledSince > std::chrono::milliseconds(800);
    }));
    ClickAt(dialog.topLeft() + QPoint(201 + 30, 1 + 7));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ClickAt(dialog.topLeft() + QPoint(512 + 27, 384 + 20));  // accept
    ASSERT_TRUE(WaitUntil([&] { return X().ViewableWindowsTitled("Puzzle Settings").empty(); }));
    ASSERT_TRUE(WaitUntil([&] { return Look(kBoard) != first; }));

    // A game of the new picture: a right-click on the tray is a move, which
    // keeps it and shows where its pieces are.
    ClickAt(place.topLeft() + kLamp);
    ClickAt(place.topLeft() + QPoint(255 + 100, 95 + 100), 3);
    ASSERT_TRUE(WaitUntil([&] { return Kept().size() == 2; })) << ProgramLog();
    const play::KeptGame second = Kept()[0];
    const int piece = second.stack[second.stackTop];
    ASSERT_TRUE(PlaceTrayPiece(piece));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const QImage secondBoard = Look(kBoard);

    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Ends("a close"));
    ASSERT_TRUE(StartAndWait().isValid());
    EXPECT_EQ(Look(kBoard), secondBoard) << "the chosen picture's game";
    ClickAt(place.topLeft() + kClose);
    ASSERT_TRUE(Ends("a close"));

    folder.Write("settings.dat", std::string(kPicture) + "\r\n");
    ASSERT_TRUE(StartAndWait().isValid());
    EXPECT_EQ(Look(kBoard), first) << "the first picture's game";
}

TEST_F(KeptGameOnX, AWinRecordsAndShowsTheBestTimeASlowerWinDoesNotReplaceIt)
{
    WriteFiles();
    StartServer({1280, 1024});
    const std::vector<int> allButLast {0, 1, 2, 3, 4, 5, 6, 7};
    const std::string key = *play::PictureContentKey(folder.File(kPicture));
    size_t wins = 0;
    for (const int elapsed : {40, 100}) {
        SCOPED_TRACE(elapsed);
        games.clear();
        WriteKeptGame(kPicture, elapsed, allButLast);
        ASSERT_TRUE(StartAndWait().isValid());
        DragFromTo(place.topLeft() + kTrayPiece, place.topLeft() + CellMiddle(8));
        // The news shows beside the clock, reaching past the window's edge.
        const QRect beyond(place.right() + 1, place.top() + 90, 60, 40);
        EXPECT_TRUE(WaitUntil([&] {
            const QImage look = X().Grab(beyond).convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < look.height(); ++y)
                for (int x = 0; x < look.width(); ++x)
                    if ((look.pixel(x, y) & 0xFFFFFF) != (kBackdrop & 0xFFFFFF))
                        return true;
            return false;
        })) << "no news of the win";
        // The game's writer lands the win a moment after the news shows.
        play::BestTimes times;
        ++wins;
        WaitUntil([&] {
            times = play::ParseBestTimes(folder.Read(play::kBestTimesFile));
            return times.recent.size() == wins;
        });
        const auto best = play::BestTimeFor(times, key, {3, 3});
        ASSERT_TRUE(best);
        EXPECT_GE(*best, 40);
        EXPECT_LT(*best, 60) << "a slower win replaced the best";
        EXPECT_TRUE(WaitUntil([&] { return Kept().empty(); })) << "a won game is kept no more";
        ClickAt(place.topLeft() + kClose);
        ASSERT_TRUE(Ends("a close"));
    }
}
