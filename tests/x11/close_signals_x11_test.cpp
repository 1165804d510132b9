// The real program asked to end by a signal, as a logout, a closed terminal
// or Ctrl+C asks it, and closed under a file size limit.
#include "tests/x11/program_test.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <sys/stat.h>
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

TEST_F(CloseSignalsOnX, SecondSignalEndsTheProgramAtOnce)
{
    StartServer({1280, 1024});
    WriteDataFiles();
    ASSERT_TRUE(StartAndWait());
    // Held stopped, the program meets both signals before it runs on: the
    // first asks for a close, the second ends it by itself, before the close
    // has written anything. Which one comes first is not fixed: the process
    // has several threads, and on waking two of them may take one each.
    const pid_t pid = Program().Pid();
    kill(pid, SIGSTOP);
    kill(pid, SIGINT);
    kill(pid, SIGTERM);
    kill(pid, SIGCONT);
    const auto ending = Program().WaitForExit(kPatience);
    ASSERT_TRUE(ending);
    const std::string how = Describe(*ending);
    EXPECT_TRUE(how == "killed by signal " + std::to_string(SIGINT)
                || how == "killed by signal " + std::to_string(SIGTERM))
        << how;
    EXPECT_EQ(folder.Read("settings.dat"), settings);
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
    const std::vector<std::string> files {"bg.jp_", "pictures", "settings.dat"};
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

}  // namespace
