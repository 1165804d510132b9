// The real program asked to end by a signal, as a logout, a closed terminal
// or Ctrl+C asks it, and closed under a file size limit.
#include "tests/x11/program_test.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace x11_harness;
using testing_support::Names;

namespace {

const char* const kPicture = "pictures/puzzle.jpg";

class CloseSignalsOnX : public ProgramTest {
protected:
    /// Data files for a 3 x 3 puzzle of `picture`; settings.dat names it on a
    /// first line of two, so that a close that writes it shows.
    void WriteDataFiles(const std::string& picture = kPicture)
    {
        WriteFlatBackground(qRgb(120, 170, 140));
        folder.WritePicture(picture, 250, 200);
        settings = picture + "\nnot read\n";
        folder.Write("settings.dat", settings);
    }

    /// Starts the program and waits for its window; false if it never came.
    bool StartAndWait(long fileSizeLimit = -1)
    {
        StartProgram(fileSizeLimit);
        return WaitForWindow().has_value();
    }

    std::string settings;
};

TEST_F(CloseSignalsOnX, SignalsThatAskToEndStoreThePictureAndEndTheProgram)
{
    StartServer({1280, 1024});
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(number));
        WriteDataFiles();
        ASSERT_TRUE(StartAndWait());
        kill(Program().Pid(), number);
        const auto ending = Program().WaitForExit(kPatience);
        ASSERT_TRUE(ending) << "the program still runs";
        EXPECT_EQ(Describe(*ending), "exit status 0") << ProgramLog();
        EXPECT_EQ(folder.Read("settings.dat"), std::string(kPicture) + "\r\n");
    }
}

TEST_F(CloseSignalsOnX, FailedWriteOnASignalIsReportedOnStandardErrorAndTheProgramEnds)
{
    StartServer({1280, 1024});
    WriteDataFiles();
    ASSERT_TRUE(StartAndWait());
    ASSERT_EQ(chmod(folder.File("settings.dat").c_str(), 0444), 0);
    kill(Program().Pid(), SIGTERM);
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending) << "no box may wait for an answer: the program must end";
    EXPECT_EQ(Describe(*ending), "exit status 1");
    EXPECT_NE(ProgramLog().find("Quiltara: File access denied."), std::string::npos) << ProgramLog();
    EXPECT_EQ(folder.Read("settings.dat"), settings);
}

TEST_F(CloseSignalsOnX, SecondSignalLetsTheCloseFinishWithinASecondThenEndsTheProgram)
{
    StartServer({1280, 1024});
    WriteDataFiles();
    ASSERT_TRUE(StartAndWait());
    // Held stopped, the program meets both signals before it runs on, as
    // from a service manager that sends SIGHUP right after SIGTERM: the
    // first asks for a close, the second gives it a second more, and the
    // close keeps what it keeps. Which one comes first is not fixed: the
    // process has several threads, and on waking two of them may take one
    // each.
    const pid_t pid = Program().Pid();
    kill(pid, SIGSTOP);
    kill(pid, SIGINT);
    kill(pid, SIGTERM);
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, SIGCONT);
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending);
    EXPECT_LT(std::chrono::steady_clock::now() - sent, std::chrono::seconds(3));
    const std::string how = Describe(*ending);
    EXPECT_TRUE(how == "exit status 0" || how == "killed by signal " + std::to_string(SIGINT)
                || how == "killed by signal " + std::to_string(SIGTERM))
        << how;
    EXPECT_EQ(folder.Read("settings.dat"), std::string(kPicture) + "\r\n") << "the close was cut short";
}

TEST_F(CloseSignalsOnX, SecondSignalEndsACloseThatHangsOnTheDiskAfterASecond)
{
#ifndef QUILTARA_SLOW_SYNC
    GTEST_SKIP() << "the slow disk is built with the benchmarks";
#else
    // Every flush to the disk takes ten seconds: the close's own write of
    // the picture's line waits for one.
    extraEnvironment = {"LD_PRELOAD=" QUILTARA_SLOW_SYNC, "QUILTARA_SYNC_DELAY_MS=10000"};
    StartServer({1280, 1024});
    WriteDataFiles();
    ASSERT_TRUE(StartAndWait());
    const pid_t pid = Program().Pid();
    kill(pid, SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    kill(pid, SIGHUP);
    const auto sent = std::chrono::steady_clock::now();
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending);
    const auto took = std::chrono::steady_clock::now() - sent;
    EXPECT_EQ(Describe(*ending), "killed by signal " + std::to_string(SIGHUP));
    EXPECT_GE(took, std::chrono::milliseconds(800));
    EXPECT_LT(took, std::chrono::seconds(3));
#endif
}

TEST_F(CloseSignalsOnX, CloseBeyondTheFileSizeLimitShowsTheBoxAndASignalThenStillEnds)
{
    // A limit below the length of the stored line: the write cannot succeed.
    const std::string picture = "pictures/" + std::string(200, 'p') + ".jpg";
    StartServer({1280, 1024});
    WriteDataFiles(picture);
    ASSERT_TRUE(StartAndWait(200));
    const QRect start = WindowGeometry();
    ClickAt(start.topLeft() + QPoint(68 * 3 + 129, 19));  // the close button
    ASSERT_TRUE(WaitForWindow(kBoxTitle)) << "the failed write shows the error box";
    EXPECT_TRUE(Program().Running());
    EXPECT_EQ(folder.Read("settings.dat"), settings);
    // The window's place is kept before the picture's line, and is short
    // enough to fit beneath the limit.
    EXPECT_NE(folder.Read("choices.dat").find("window-place "), std::string::npos);
    const std::vector<std::string> files {"bg.jp_", "choices.dat", "pictures", "settings.dat"};
    EXPECT_EQ(Names(folder.Path()), files) << "no scratch file left behind";

    // Asked to end while the box waits: the box goes, the write fails again,
    // and the program ends all the same.
    kill(Program().Pid(), SIGTERM);
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending);
    EXPECT_EQ(Describe(*ending), "exit status 1");
    EXPECT_EQ(folder.Read("settings.dat"), settings);
    EXPECT_EQ(Names(folder.Path()), files);
}

struct StartUpBoxCase {
    const char* name;
    const char* wrongKind;  ///< made a folder, or a plain file for "puzzle"
    int signal;
    const char* status;     ///< how the program ends
    const char* settings;   ///< settings.dat afterwards; null: it is the folder
};

void PrintTo(const StartUpBoxCase& c, std::ostream* out)
{
    *out << c.name;
}

class SignalAtStartUpBox : public ProgramTest, public testing::WithParamInterface<StartUpBoxCase> {};

TEST_P(SignalAtStartUpBox, FirstSignalClosesTheBoxAndEndsTheProgram)
{
    const StartUpBoxCase& c = GetParam();
    StartServer({1280, 1024});
    WriteFlatBackground(qRgb(120, 170, 140));
    folder.WritePicture("puzzle/washington.jpg", 640, 480);
    folder.Write("settings.dat", "puzzle/washington.jpg\nnot read\n");
    std::filesystem::remove_all(folder.File(c.wrongKind));
    if (std::string(c.wrongKind) == "puzzle")
        folder.Write("puzzle", "not a folder");
    else
        std::filesystem::create_directory(folder.File(c.wrongKind));
    StartProgram();
    ASSERT_TRUE(WaitForWindow(kBoxTitle));
    kill(Program().Pid(), c.signal);
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending) << "one signal must do";
    EXPECT_EQ(Describe(*ending), c.status) << ProgramLog();
    if (c.settings) {
        EXPECT_EQ(folder.Read("settings.dat"), c.settings);
    }
}

// A start-up that cannot lay out the window ends with status 1 and writes
// nothing; one that can goes on to the close, which stores the picture.
INSTANTIATE_TEST_SUITE_P(
    WrongKind, SignalAtStartUpBox,
    testing::Values(StartUpBoxCase {"SettingsFile", "settings.dat", SIGTERM, "exit status 1", nullptr},
                    StartUpBoxCase {"Background", "bg.jp_", SIGHUP, "exit status 1",
                                    "puzzle/washington.jpg\nnot read\n"},
                    StartUpBoxCase {"PictureFolder", "puzzle", SIGINT, "exit status 0",
                                    "puzzle/washington.jpg\r\n"}),
    [](const testing::TestParamInfo<StartUpBoxCase>& info) { return info.param.name; });

}  // namespace
