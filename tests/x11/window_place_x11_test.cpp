// The window opens where the player left it, as long as that place is
// still wholly on the screen; otherwise centred.
#include "tests/x11/program_test.h"

using namespace x11_harness;

namespace {

constexpr QPoint kCloseButton {68 * 3 + 120 + 9, 10 + 9};  ///< of the 3 x 3 grid's window
const QRect kCentred(430, 252, 419, 520);                  ///< that window on 1280 x 1024

class WindowPlaceOnX : public ProgramTest {
protected:
    void SetUp() override
    {
        WriteFlatBackground(qRgb(120, 170, 140));
        folder.WritePicture("pictures/puzzle.jpg", 250, 200);
        folder.Write("settings.dat", "pictures/puzzle.jpg\r\n");
        StartServer({1280, 1024});
    }

    QRect StartAndWait()
    {
        StartProgram();
        QRect shown;
        WaitUntil([&] {
            shown = WindowGeometry();
            return !shown.isEmpty();
        });
        return shown;
    }

    void CloseByButton(QRect window, double scale = 1)
    {
        ClickAt(window.topLeft() + kCloseButton * scale);
        const auto ending = Program().WaitForExit(kPatience);
        ASSERT_TRUE(ending) << "the program did not end";
    }
};

TEST_F(WindowPlaceOnX, OpensWhereItWasClosedAndCentredWhenThatIsOffTheScreen)
{
    const QRect first = StartAndWait();
    ASSERT_EQ(first, kCentred);
    DragFromTo(first.topLeft() + QPoint(100, 100), first.topLeft() + QPoint(-100, 0));
    const QPoint moved = first.topLeft() + QPoint(-200, -100);
    ASSERT_TRUE(WaitUntil([&] { return WindowGeometry().topLeft() == moved; }));
    CloseByButton(WindowGeometry());
    EXPECT_NE(folder.Read("choices.dat").find("window-place 230 152\r\n"), std::string::npos)
        << folder.Read("choices.dat");

    EXPECT_EQ(StartAndWait(), QRect(moved, first.size())) << "not where it was left";
    CloseByButton(WindowGeometry());

    // A place partly off this screen (as after a change to a smaller one).
    folder.Write("choices.dat", "quiltara-choices 1\r\nwhole-picture no\r\nwindow-place 1000 700\r\n");
    EXPECT_EQ(StartAndWait(), kCentred) << "a window partly off the screen";
}

// A window manager moves the window in the screen's own pixels. At a scale
// of 1.5 the toolkit's whole units land on two pixels in three, and the
// place it was left at (311, 130) has a row that no whole unit names: the
// window must still come back to the pixel, at the designed size as well.
TEST_F(WindowPlaceOnX, ComesBackToThePixelAWindowManagerLeftItAtAtEveryScale)
{
    StartWindowManager();
    X().WatchMoveRequests();
    const QPoint left(311, 130);
    for (const int quarters : {4, 6}) {
        SCOPED_TRACE(quarters);
        const double scale = quarters / 4.0;
        folder.Write("choices.dat", "quiltara-choices 1\r\nwindow-scale " + std::to_string(quarters) + "\r\n");
        const QRect first = StartAndWait();
        ASSERT_FALSE(first.isEmpty());
        // Through the window manager: it moves the window by the pointer's
        // distance from the point that the program's request names.
        const QPoint from = first.topLeft() + QPoint(100, 100) * scale;
        const std::size_t earlier = X().MoveRequests().size();
        X().MoveTo(from);
        X().Press();
        ASSERT_TRUE(WaitUntil([&] { return X().MoveRequests().size() > earlier; }))
            << "the program did not ask the window manager to move it";
        const QPoint to = X().MoveRequests().back() + (left - first.topLeft());
        const bool moved = WaitUntil([&] {
            if (WindowGeometry().topLeft() == left)
                return true;
            X().MoveTo(to - QPoint(1, 0));
            X().MoveTo(to);
            return false;
        });
        X().Release();
        ASSERT_TRUE(moved) << "the window manager did not move the window there";
        ASSERT_TRUE(WaitUntil([&] { return !X().PointerGrabbedElsewhere(); }));
        CloseByButton(WindowGeometry(), scale);

        EXPECT_EQ(StartAndWait().topLeft(), left) << "not where it was left";
        CloseByButton(WindowGeometry(), scale);
    }
}

}  // namespace
