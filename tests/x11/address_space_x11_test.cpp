// The real program under an address-space limit: where the system refuses
// Qt a thread, Qt would wait for it for ever, deaf to signals. Each limit
// gives a game that runs and ends at SIGTERM, or one line and status 1.
#include "tests/x11/program_test.h"

#include <chrono>
#include <csignal>
#include <thread>

using namespace x11_harness;

namespace {
class AddressSpaceLimitOnX : public ProgramTest {};
}  // namespace

TEST_F(AddressSpaceLimitOnX, TheGameRunsOrEndsWithOneLineAndNeverHangs)
{
    const std::string prlimit = FindProgram("prlimit");
    if (prlimit.empty())
        GTEST_SKIP() << "prlimit is not installed";
    folder.WritePicture("puzzle/washington.jpg", 71 * 6 + 10, 59 * 6 + 10);
    WriteFlatBackground(qRgb(120, 170, 140));
    StartServer({1280, 1024});
    // Limits across start-up: the libraries, the display, the first paint.
    for (const int megabytes : {100, 160, 200, 230, 245, 250, 300}) {
        SCOPED_TRACE(std::to_string(megabytes) + " MB");
        StartProgram({prlimit, "--as=" + std::to_string(megabytes * 1024L * 1024L), QUILTARA_PROGRAM}, folder.Path(),
                     folder.File("home"));
        // The window, or the error box of a start-up that ran out of memory.
        auto shown = [&] {
            return !X().ViewableWindowsTitled(kMainTitle).empty() || !X().ViewableWindowsTitled(kBoxTitle).empty();
        };
        WaitUntil([&] { return shown() || !Program().Running(); });
        if (!shown()) {
            const auto ending = Program().WaitForExit(std::chrono::seconds(5));
            ASSERT_TRUE(ending) << "neither a window nor an end";
            EXPECT_EQ(Describe(ending), "exit status 1") << ProgramLog();
            EXPECT_NE(ProgramLog().find("Quiltara: "), std::string::npos) << ProgramLog();
            continue;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the first paint
        kill(Program().Pid(), SIGTERM);
        const auto ending = Program().WaitForExit(std::chrono::seconds(10));
        ASSERT_TRUE(ending) << "SIGTERM went unanswered: " << ProgramLog();
        EXPECT_TRUE(Describe(ending) == "exit status 0" || Describe(ending) == "exit status 1")
            << Describe(ending) << ": " << ProgramLog();
        ASSERT_TRUE(WaitUntil([&] { return !shown(); }));
    }
}
