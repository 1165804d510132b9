// The whole window at the scale the screen suggests, a step larger and
// smaller by the keys, the game going on exactly across each change.
#include "tests/x11/program_test.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace x11_harness;

namespace {

class WindowScaleOnX : public ProgramTest {
protected:
    void StartOn(QSize screen)
    {
        face = WriteFlatBackground(qRgb(120, 170, 140));
        folder.WritePicture("pictures/puzzle.jpg", 250, 200);  // 3 x 3: 419 x 520 at the designed size
        folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
        StartServer(screen);
        StartProgram();
    }

    /// Waits until the window is shown at `size`, give or take the rounding of a fraction.
    QRect WaitForSize(QSize size)
    {
        QRect now;
        WaitUntil([&] {
            now = WindowGeometry();
            return std::abs(now.width() - size.width()) <= 1 && std::abs(now.height() - size.height()) <= 1;
        });
        return now;
    }

    /// The window's pixels without the clock, whose seconds run on.
    QImage FaceWithoutClock(QRect window, double scale)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted
        QImage face = X().Grab(window).convertToFormat(QImage::Format_RGB32);
        const QRect clock(int((68 * 3 + 68) * scale) - 2, int(45 * scale) - 2, int(105 * scale) + 4, int(37 * scale) + 4);
        for (int y = clock.top(); y <= clock.bottom(); ++y)
            for (int x = clock.left(); x <= clock.right(); ++x)
                if (face.rect().contains(x, y))
                    face.setPixel(x, y, 0);
        return face;
    }

    bool ShowsFace(QPoint at) { return (X().PixelAt(at) & 0xFFFFFF) == (face & 0xFFFFFF); }

    /// Fills the 3 x 3 board of a game under way at the designed size by the
    /// keys alone, or `pieces` of its cells: each empty cell is offered the
    /// tray's piece in turn, the cells read back from the screen.
    void PlaceByKeys(QPoint origin, int pieces = 9)
    {
        int placed = 0;
        const auto middle = [&](int c, int r) { return origin + QPoint(68 * c + 56, 56 * r + 48); };
        for (int round = 0; round < 12; ++round) {
            bool anyEmpty = false;
            for (int c = 0; c < 3; ++c) {
                for (int r = 0; r < 3; ++r) {
                    if (!ShowsFace(middle(c, r)))
                        continue;
                    anyEmpty = true;
                    for (const char* key : {"Home", "Home", "Up", "Up"})
                        X().TapKey(key);
                    for (int i = 0; i < r; ++i)
                        X().TapKey("Down");
                    for (int i = 0; i < c; ++i)
                        X().TapKey("Right");
                    X().TapKey("Return");
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // placed and painted, or refused
                    if (!ShowsFace(middle(c, r)) && ++placed == pieces)
                        return;
                }
            }
            if (!anyEmpty)
                return;
        }
    }

    /// Waits until the clock's area shows the red of a win.
    bool ClockIsRed(QRect clock)
    {
        return WaitUntil([&] {
            const QImage label = X().Grab(clock).convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < label.height(); ++y)
                for (int x = 0; x < label.width(); ++x) {
                    const QRgb p = label.pixel(x, y);
                    if (qRed(p) > 170 && qGreen(p) < 40 && qBlue(p) < 40)
                        return true;
                }
            return false;
        });
    }

    /// The pixels that differ, with the first of them for the failure's message.
    static int Differing(const QImage& a, const QImage& b, QPoint* first = nullptr)
    {
        if (a.size() != b.size())
            return a.width() * a.height();
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y) && differing++ == 0 && first)
                    *first = {x, y};
        return differing;
    }

    /// The window a step larger and back by the keys, its centre on the
    /// screen kept each time; the window's pixels then.
    QImage LargerAndBack(QRect first)
    {
        X().TapControlKey("plus");
        const QRect larger = WaitForSize({524, 650});  // 1.25 times
        EXPECT_LE((larger.center() - first.center()).manhattanLength(), 3)
            << "the window moved on the screen: " << larger.center().x() << ", " << larger.center().y();
        if (won) {
            EXPECT_TRUE(ClockIsRed(QRect(larger.topLeft() + QPoint(340, 56), QSize(131, 46))))
                << "the clock is not red at the new size";
        }
        ClickAt(larger.topLeft() + QPoint(175, 175));  // the window's face, for the keys
        X().TapControlKey("minus");
        const QRect back = WaitForSize(first.size());
        EXPECT_LE((back.topLeft() - first.topLeft()).manhattanLength(), 2) << "not back where it was";
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted
        return X().Grab(back).convertToFormat(QImage::Format_RGB32);
    }

    QRgb face = 0;
    bool won = false;
};

TEST_F(WindowScaleOnX, TheDesignedSizeOnASmallScreen)
{
    StartOn({1280, 1024});
    EXPECT_EQ(WaitForSize({419, 520}).size(), QSize(419, 520));
}

TEST_F(WindowScaleOnX, LargerOnALargeScreenAndTheGameGoesOnAcrossAChangeOfSize)
{
    StartOn({2560, 1440});
    const QRect first = WaitForSize({629, 780});  // 1.5 times
    ASSERT_LE(std::abs(first.width() - 629), 1) << first.width();
    ASSERT_LE(std::abs(first.height() - 780), 1) << first.height();
    const pid_t pid = Program().Pid();

    // A game under way: the window takes the keys once clicked.
    ClickAt(first.topLeft() + QPoint(int(100 * 1.5), int(100 * 1.5)));
    X().TapKey("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const QImage before = FaceWithoutClock(WindowGeometry(), 1.5);

    X().TapControlKey("plus");
    const QRect larger = WaitForSize({733, 910});  // 1.75 times
    EXPECT_LE(std::abs(larger.width() - 733), 1) << larger.width();
    EXPECT_NE(folder.Read("choices.dat").find("window-scale 7\r\n"), std::string::npos) << folder.Read("choices.dat");
    EXPECT_FALSE(folder.Read("games.dat").empty()) << "the game was not kept";

    ClickAt(larger.topLeft() + QPoint(175, 175));  // the window's face, for the keys
    X().TapControlKey("minus");
    const QRect back = WaitForSize(first.size());
    ASSERT_EQ(back.size(), first.size());
    // The board, the tray and the lit lamp exactly as before.
    // A game not resumed shows a dark lamp (hundreds of pixels) or another
    // piece in the tray (thousands); the edge of the floating piece's shape
    // may round a few pixels differently at a fraction of a scale.
    const QImage after = FaceWithoutClock(back, 1.5);
    ASSERT_EQ(after.size(), before.size());
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            differing += after.pixel(x, y) != before.pixel(x, y) ? 1 : 0;
    EXPECT_LT(differing, 40) << "the game did not come back as it was";
    EXPECT_TRUE(Program().Running());
    EXPECT_EQ(Program().Pid(), pid) << "the same program, started afresh";

    X().TapControlKey("0");  // automatic: 1.5 on this screen
    EXPECT_TRUE(WaitUntil([&] { return folder.Read("choices.dat").find("window-scale") == std::string::npos; }));
}

TEST_F(WindowScaleOnX, ASignalDuringTheFreshStartForANewSizeEndsTheProgramWithTheGameKept)
{
#ifndef QUILTARA_SLOW_SYNC
    GTEST_SKIP() << "the slow disk is built with the benchmarks";
#else
    // A slow disk holds the close before the fresh start open for a while.
    extraEnvironment = {"LD_PRELOAD=" QUILTARA_SLOW_SYNC, "QUILTARA_SYNC_DELAY_MS=1000"};
    StartOn({1280, 1024});
    const QRect first = WaitForSize({419, 520});
    ClickAt(first.topLeft() + QPoint(100, 100));
    X().TapKey("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    X().TapControlKey("plus");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(Program().Pid(), SIGTERM);
    const auto ending = Program().WaitForExit(std::chrono::seconds(10));
    ASSERT_TRUE(ending) << "the signal was lost across the fresh start";
    EXPECT_EQ(Describe(*ending), "exit status 0") << ProgramLog();
    EXPECT_FALSE(folder.Read("games.dat").empty()) << "the game was not kept";
#endif
}

// A game that is not under way comes back as it stood: the deal waiting
// for the lamp (another deal would show other outlines and another piece),
// and a won game with its full board and its red time. The window keeps its
// place on the screen, not its place in the units of either size.
TEST_F(WindowScaleOnX, AStoppedGameComesBackAsItStoodWhereItStood)
{
    StartOn({1280, 1024});
    const QRect first = WaitForSize({419, 520});
    ASSERT_EQ(first.size(), QSize(419, 520));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted
    const QImage before = X().Grab(first).convertToFormat(QImage::Format_RGB32);
    ClickAt(first.topLeft() + QPoint(100, 100));  // the window's face, for the keys
    const QImage after = LargerAndBack(first);
    EXPECT_EQ(Differing(before, after), 0) << "the waiting deal did not come back as it was";
    EXPECT_FALSE(std::filesystem::exists(folder.File("restart.dat"))) << "the snapshot outlived its one reading";
}

TEST_F(WindowScaleOnX, AGameTheLampStoppedComesBackWithItsPieces)
{
    StartOn({1280, 1024});
    const QRect first = WaitForSize({419, 520});
    ASSERT_EQ(first.size(), QSize(419, 520));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted
    ClickAt(first.topLeft() + QPoint(100, 100));
    X().TapKey("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the deal's first paint
    PlaceByKeys(first.topLeft(), 2);
    X().TapKey("space");  // the lamp asks before the placed pieces are given up
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    X().TapKey("Tab");    // from No to Yes
    X().TapKey("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_TRUE(WaitUntil([&] { return folder.Read("games.dat").find("\ngame ") == std::string::npos; }))
        << "the game was not stopped";
    ClickAt(first.topLeft() + QPoint(100, 100));  // the keyboard's cursor goes
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const QImage before = X().Grab(first).convertToFormat(QImage::Format_RGB32);
    int full = 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            full += ShowsFace(first.topLeft() + QPoint(68 * c + 56, 56 * r + 48)) ? 0 : 1;
    ASSERT_EQ(full, 2) << "the stopped board does not hold the two pieces";
    const QImage after = LargerAndBack(first);
    EXPECT_EQ(Differing(before, after), 0) << "the stopped game did not come back as it was";
}

TEST_F(WindowScaleOnX, AWonGameComesBackWithItsBoardAndItsRedTime)
{
    StartOn({1280, 1024});
    const QRect first = WaitForSize({419, 520});
    ASSERT_EQ(first.size(), QSize(419, 520));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted
    ClickAt(first.topLeft() + QPoint(100, 100));
    X().TapKey("space");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the deal's first paint
    PlaceByKeys(first.topLeft());
    const QRect clock(first.topLeft() + QPoint(272, 45), QSize(105, 37));
    ASSERT_TRUE(ClockIsRed(clock)) << "the game was not won";
    won = true;
    ClickAt(first.topLeft() + QPoint(100, 100));  // the keyboard's cursor goes
    ClickAt(first.topLeft() + QPoint(277, 91));   // and the win's news beside the clock
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const QImage before = X().Grab(first).convertToFormat(QImage::Format_RGB32);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            ASSERT_FALSE(ShowsFace(first.topLeft() + QPoint(68 * c + 56, 56 * r + 48))) << "an empty cell";
    const QImage after = LargerAndBack(first);
    QPoint at;
    EXPECT_EQ(Differing(before, after, &at), 0) << "the won game did not come back as it was, first at " << at.x()
                                                << ", " << at.y() << ": " << std::hex << before.pixel(at) << " "
                                                << after.pixel(at);
}

// At a whole-number scale every pixel of the skin becomes a square of
// pixels: the close button and the logo, drawn at twice their size, show
// no blur between neighbouring pixels.
TEST_F(WindowScaleOnX, AWholeNumberScaleKeepsTheSkinSharp)
{
    folder.Write("choices.dat", "quiltara-choices 1\r\nwindow-scale 8\r\n");
    StartOn({2560, 1440});
    const QRect window = WaitForSize({838, 1040});
    ASSERT_EQ(window.size(), QSize(838, 1040));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // painted
    const QImage shot = X().Grab(window).convertToFormat(QImage::Format_RGB32);
    const QRect areas[] = {
        QRect(68 * 3 + 120, 10, 19, 19),  // the close button
        QRect(68 * 3 + 49, 417, 117, 60),  // the logo
    };
    for (const QRect& area : areas) {
        int blurred = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = shot.pixel(2 * x, 2 * y);
                blurred += shot.pixel(2 * x + 1, 2 * y) != p || shot.pixel(2 * x, 2 * y + 1) != p
                                   || shot.pixel(2 * x + 1, 2 * y + 1) != p
                               ? 1
                               : 0;
            }
        EXPECT_EQ(blurred, 0) << "pixels of the skin smeared at " << area.x() << ", " << area.y();
    }
}

}  // namespace
