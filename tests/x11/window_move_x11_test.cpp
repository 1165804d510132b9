// Moving the window by its face must end with the button: no order of
// press, release and motion, however quick, may leave the window following
// the pointer afterwards, with a window manager that moves it or without
// one, where the program follows the pointer itself.
#include "tests/x11/program_test.h"

#include <chrono>
#include <functional>
#include <thread>

using namespace x11_harness;

namespace {

struct Gesture {
    const char* name;
    /// Done at `at` with no pause between its steps, as a touchpad's tap or
    /// a quick flick gives them.
    std::function<void(XSession&, QPoint at)> run;
};

const Gesture kGestures[] = {
    {"Tap", [](XSession& x, QPoint) { x.Press(); x.Release(); }},
    {"DoubleTap", [](XSession& x, QPoint) { x.Press(); x.Release(); x.Press(); x.Release(); }},
    {"TapWithAJitter", [](XSession& x, QPoint at) { x.Press(); x.MoveTo(at + QPoint(1, 1)); x.Release(); }},
    {"Flick",
     [](XSession& x, QPoint at) {
         x.Press();
         x.MoveTo(at + QPoint(12, 6));
         x.MoveTo(at + QPoint(24, 12));
         x.Release();
     }},
    {"ReleaseThenMove",
     [](XSession& x, QPoint at) {
         x.Press();
         x.Release();
         x.MoveTo(at + QPoint(30, 20));
         x.MoveTo(at + QPoint(60, 40));
     }},
};

struct MoveCase {
    Gesture gesture;
    bool windowManager;
};

void PrintTo(const MoveCase& c, std::ostream* out)
{
    *out << c.gesture.name << (c.windowManager ? " under a window manager" : " alone");
}

void Settle()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
}

class WindowMoveOnX : public ProgramTest, public testing::WithParamInterface<MoveCase> {};

TEST_P(WindowMoveOnX, TheWindowStaysOnceTheButtonIsUp)
{
    const MoveCase& c = GetParam();
    WriteFlatBackground(qRgb(120, 170, 140));
    folder.WritePicture("pictures/puzzle.jpg", 250, 200);
    folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
    StartServer({1280, 1024});
    if (c.windowManager)
        StartWindowManager();
    StartProgram();
    ASSERT_TRUE(WaitForWindow());
    ASSERT_TRUE(WaitUntil([&] { return !WindowGeometry().isEmpty(); }));
    Settle();

    // Several times: the fault, where there is one, is a race.
    for (int attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(testing::Message() << "attempt " << attempt);
        const QRect before = WindowGeometry();
        const QPoint grab = before.topLeft() + QPoint(100, 100);  // on the board, no game running
        X().MoveTo(grab);
        Settle();
        c.gesture.run(X(), grab);
        Settle();
        const QRect after = WindowGeometry();
        // The pointer wanders off with no button held: nothing follows it.
        for (const QPoint step : {QPoint(80, 50), QPoint(-60, 90), QPoint(150, -40)}) {
            X().MoveTo(grab + step);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        Settle();
        EXPECT_EQ(WindowGeometry(), after) << "the window followed the pointer after the release";
        EXPECT_FALSE(X().PointerGrabbedElsewhere()) << "something still holds the pointer";
        // A drag at a hand's pace still moves it, so the gesture left
        // nothing half done.
        const QPoint start = WindowGeometry().topLeft();
        const QPoint from = start + QPoint(100, 100);
        X().MoveTo(from);
        X().Press();
        Settle();
        for (int step = 1; step <= 6; ++step) {
            X().MoveTo(from + QPoint(5 * step, 3 * step));
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        Settle();
        X().Release();
        EXPECT_TRUE(WaitUntil([&] { return WindowGeometry().topLeft() != start; })) << "a drag no longer moves it";
        Settle();
        ASSERT_FALSE(X().PointerGrabbedElsewhere());
    }
    EXPECT_TRUE(Program().Running()) << ProgramLog();
}

std::vector<MoveCase> AllCases()
{
    std::vector<MoveCase> all;
    for (const bool wm : {false, true})
        for (const Gesture& g : kGestures)
            all.push_back({g, wm});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Gestures, WindowMoveOnX, testing::ValuesIn(AllCases()),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             return std::string(info.param.gesture.name)
                                    + (info.param.windowManager ? "UnderAWindowManager" : "Alone");
                         });

}  // namespace
