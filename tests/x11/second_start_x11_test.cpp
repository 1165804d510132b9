// One game per player folder, on the real program under a window manager: a
// second start in the folder brings the running window back and ends; a
// start in another folder is a game of its own; another user can neither
// stop the game from starting nor reach it; a start while the game closes
// or stands still is never a silent nothing.
#include "tests/support/another_user.h"
#include "tests/x11/program_test.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace x11_harness;

namespace {

const char* const kPicture = "pictures/puzzle.jpg";  // 250 x 200: 3 x 3
const QPoint kMinimise(204 + 98 + 9, 10 + 9);
const QPoint kClose(68 * 3 + 129, 19);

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

TEST_F(SecondStartOnX, AnotherUserHoldingTheFolderAndItsOldSocketNameNeitherBlocksNorReachesTheGame)
{
    if (const std::string why = testing_support::WhyNoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    WriteFlatBackground(qRgb(120, 170, 140));
    WriteFiles(folder);
    namespace fs = std::filesystem;
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                       | fs::perms::others_read | fs::perms::others_exec);
    // As the game once locked a folder: flock on it, and a socket outside the
    // file system named after the user and the folder, its queue full.
    struct stat info {};
    ASSERT_EQ(stat(folder.Path().c_str(), &info), 0);
    const std::string oldName =
        "quiltara-" + std::to_string(geteuid()) + "-" + std::to_string(info.st_dev) + "-" + std::to_string(info.st_ino);
    const std::string path = folder.Path();
    testing_support::AnotherUserProcess attacker([&] {
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path + 1, oldName.data(), oldName.size());
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + oldName.size());
        const int squatter = socket(AF_UNIX, SOCK_STREAM, 0);
        const int filler = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        return fd >= 0 && flock(fd, LOCK_EX) == 0 && bind(squatter, reinterpret_cast<sockaddr*>(&address), length) == 0
            && listen(squatter, 0) == 0 && connect(filler, reinterpret_cast<sockaddr*>(&address), length) == 0;
    });
    ASSERT_TRUE(attacker.Ready()) << "the other user could not take the folder";

    StartServer({1280, 1024});
    StartWindowManager();
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window) << ProgramLog();
    ClickAt(X().Geometry(*window).topLeft() + kMinimise);
    ASSERT_TRUE(WaitUntil([&] { return Windows() == 0; })) << "not minimised";
    ChildProcess& second = StartAnother(folder.Path());
    EXPECT_EQ(Describe(second.WaitForExit(kPatience)), "exit status 0");
    EXPECT_TRUE(WaitUntil([&] { return Windows() == 1; })) << "the running game did not come back";
}

TEST_F(SecondStartOnX, StartsWhileTheGameClosesWaitForItToEndAndThenOneOfThemPlays)
{
#ifndef QUILTARA_SLOW_SYNC
    GTEST_SKIP() << "the slow disk is built with the benchmarks";
#else
    WriteFlatBackground(qRgb(120, 170, 140));
    WriteFiles(folder);
    // Each sync takes 0.7 s: the close's writes keep the game a while.
    extraEnvironment = {"LD_PRELOAD=" QUILTARA_SLOW_SYNC, "QUILTARA_SYNC_DELAY_MS=700"};
    StartServer({1280, 1024});
    StartProgram();
    const auto window = WaitForWindow();
    ASSERT_TRUE(window) << ProgramLog();
    ClickAt(X().Geometry(*window).topLeft() + kClose);
    std::vector<ChildProcess*> starts;
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        starts.push_back(&StartAnother(folder.Path()));
    }
    EXPECT_TRUE(Program().Running()) << "the close was over before the starts: the case shows nothing";
    const auto closed = Program().WaitForExit(kPatience);
    EXPECT_EQ(Describe(closed), "exit status 0");

    // One of the starts plays; the others hand over to it and end.
    EXPECT_TRUE(WaitUntil([&] {
        int running = 0;
        for (ChildProcess* start : starts)
            running += start->Running();
        return running == 1 && Windows() == 1;
    })) << X().DescribeWindows();
    for (ChildProcess* start : starts) {
        if (!start->Running()) {
            EXPECT_EQ(Describe(start->WaitForExit({})), "exit status 0");
        }
    }
#endif
}

TEST_F(SecondStartOnX, AStartBesideAGameThatStandsStillSaysSoAndEnds)
{
    WriteFlatBackground(qRgb(120, 170, 140));
    WriteFiles(folder);
    StartServer({1280, 1024});
    StartProgram();
    ASSERT_TRUE(WaitForWindow()) << ProgramLog();
    kill(Program().Pid(), SIGSTOP);
    ChildProcess& second = StartAnother(folder.Path());
    const bool boxShown = WaitUntil([&] { return X().ViewableWindowsTitled(kBoxTitle).size() == 1; });
    EXPECT_TRUE(boxShown) << "no box; the start: " << Describe(second.WaitForExit({}));
    if (boxShown) {
        X().MoveTo(X().Geometry(X().ViewableWindowsTitled(kBoxTitle).front()).center());
        X().TapKey("Return");
    }
    EXPECT_EQ(Describe(second.WaitForExit(kPatience)), "exit status 1");
    kill(Program().Pid(), SIGCONT);
    EXPECT_TRUE(Program().Running());
}
