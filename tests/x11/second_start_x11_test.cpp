// One game per player folder, on the real program under a window manager: a
// second start in the folder brings the running window back and ends; a
// start in another folder is a game of its own.
#include "tests/x11/program_test.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

using namespace x11_harness;

namespace {

const char* const kPicture = "pictures/puzzle.jpg";  // 250 x 200: 3 x 3
const QPoint kMinimise(204 + 98 + 9, 10 + 9);

class SecondStartOnX : public ProgramTest {
protected:
    void WriteFiles(const testing_support::TempFolder& where)
    {
        where.WritePicture(kPicture, 250, 200);
        where.Write("settings.dat", std::string(kPicture) + "\r\n");
    }
    size_t Windows() { return X().ViewableWindowsTitled(kMainTitle).size(); }
};

}  // namespace

TEST_F(SecondStartOnX, ASecondStartInTheFolderRaisesTheRunningGameAndEndsAnotherFolderHasItsOwn)
{
    WriteFlatBackground(qRgb(120, 170, 140));
    WriteFiles(folder);
    StartServer({1280, 1024});
    StartWindowManager();
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window) << ProgramLog();
    ClickAt(X().Geometry(*window).topLeft() + kMinimise);
    ASSERT_TRUE(WaitUntil([&] { return Windows() == 0; })) << "not minimised";

    ChildProcess& second = StartAnother(folder.Path(), {"DESKTOP_STARTUP_ID=second-start_TIME0"});
    const auto ending = second.WaitForExit(kPatience);
    ASSERT_TRUE(ending) << "the second start still runs";
    EXPECT_EQ(Describe(ending), "exit status 0");
    EXPECT_TRUE(WaitUntil([&] { return Windows() == 1; })) << "the running game did not come back";
    EXPECT_TRUE(Program().Running());

    // A killed game leaves nothing that stops the next start.
    kill(Program().Pid(), SIGKILL);
    ASSERT_TRUE(Program().WaitForExit(kPatience));
    ASSERT_TRUE(WaitUntil([&] { return Windows() == 0; }));
    StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();

    testing_support::TempFolder other;
    std::filesystem::copy_file(folder.File("bg.jp_"), other.File("bg.jp_"));
    WriteFiles(other);
    ChildProcess& elsewhere = StartAnother(other.Path());
    EXPECT_TRUE(WaitUntil([&] { return Windows() == 2; })) << "a game in another folder did not start";
    EXPECT_TRUE(elsewhere.Running());
}
