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

    void CloseByButton(QRect window)
    {
        ClickAt(window.topLeft() + kCloseButton);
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

}  // namespace
