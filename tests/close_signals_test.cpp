/*
 * Raises real signals against ui::CloseSignals and checks what becomes of the process. The first
 * test stays in the test process and follows a signal from raise() through Listen() to the
 * Received signal of the event loop. The others fork, because there the child may be killed, run
 * under a file size limit or replaced by another program; it answers through its exit status or a
 * file in a TempFolder, which the parent reads after waitpid. The CloseSignals object has to exist
 * before a signal is raised, since by default SIGTERM, SIGHUP and SIGINT end the process.
 */
#include "toolkit/text_file.h"
#include "ui/close_signals.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sstream>
#include <thread>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using testing_support::FailureText;
using testing_support::TempFolder;

TEST(CloseSignals, EachIsReportedFromTheEventLoopNotFromTheHandler)
{
    for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(number);
        ui::CloseSignals closeSignals;
        std::vector<int> received;
        QObject::connect(&closeSignals, &ui::CloseSignals::Received, [&](int n) { received.push_back(n); });
        raise(number);  // noted, before anybody listens
        closeSignals.Listen();
        EXPECT_TRUE(received.empty()) << "reported only by the event loop";
        // The deadline turns a signal that is never reported into a failed comparison instead of a
        // test that hangs.
        const QDeadlineTimer patience(5000);
        while (received.empty() && !patience.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(received, std::vector<int> {number});
    }
}

TEST(CloseSignals, AWriteBeyondTheFileSizeLimitFailsInsteadOfEndingTheProcess)
{
    TempFolder folder;
    folder.Write("settings.dat", "puzzle/old.jpg\r\n");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ui::CloseSignals closeSignals;
        // The limit is set in the child alone, so the test process can still write its own files.
        // 5000 bytes go well past 100, and the default action of the SIGXFSZ this raises would end
        // the process before the write could return an error.
        const rlimit limit {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string text =
            FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), std::string(5000, 'n')); });
        // _exit leaves without running the exit handlers or flushing the output buffers copied
        // from the parent, and keeps the child from going on into the remaining tests.
        _exit(text == "Disk full" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail with \"Disk full\"";
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/old.jpg\r\n");
}

TEST(CloseSignals, ASecondSignalLetsTheCloseKeepTheGameForUpToASecondThenEndsTheProcess)
{
    TempFolder folder;
    const std::string kept = folder.File("games.dat");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ui::CloseSignals closeSignals;
        raise(SIGTERM);  // the close begins
        raise(SIGHUP);   // and a service manager's second word comes at once
        // The write comes 300 ms after the second signal, so the file appears only if that signal
        // does not end the process at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the close's writes
        toolkit::ReplaceWithText(kept, "kept");
        std::this_thread::sleep_for(std::chrono::seconds(10));  // a close that never ends
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(WIFSIGNALED(status)) << "ended by itself, status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGHUP);
    EXPECT_EQ(folder.Read("games.dat"), "kept");
    // The lower limit fails if the second signal cuts the close short; the upper one allows two
    // seconds beyond the grace for a slow machine.
    EXPECT_GE(took, std::chrono::milliseconds(900));
    EXPECT_LT(took, std::chrono::seconds(ui::CloseSignals::kSecondSignalGraceSeconds + 2));
}

TEST(CloseSignals, ASignalAroundAFreshStartOfTheProgramWaitsForTheFreshStart)
{
    // The fresh image here is cat, which shows what waits for it.
    for (const bool notedBefore : {true, false}) {
        SCOPED_TRACE(notedBefore ? "noted before" : "sent during");
        TempFolder folder;
        const std::string report = folder.File("pending");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ui::CloseSignals closeSignals;
            if (notedBefore)
                raise(SIGTERM);
            // An exec sets caught signals back to their default action but carries over the
            // blocked mask and the pending signals. SIGTERM must therefore be blocked and pending
            // by then, or the new program would either be ended by it or never learn of it.
            ui::CloseSignals::HoldAcrossFreshStart();
            if (!notedBefore)
                raise(SIGTERM);
            // cat inherits this file as its standard output. If the child gives up with status 3,
            // no pending bit can be read from the report and the last check fails.
            const int out = open(report.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (out < 0 || dup2(out, STDOUT_FILENO) < 0)
                _exit(3);
            execl("/bin/cat", "cat", "/proc/self/status", static_cast<char*>(nullptr));
            _exit(3);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        unsigned long long pending = 0;
        std::istringstream lines(folder.Read("pending"));
        std::string line;
        // SigPnd holds the signals pending for the thread and ShdPnd those for the whole process;
        // either counts. Both are hexadecimal masks in which signal n is bit n - 1, so SIGTERM,
        // 15, shows as 0x4000.
        while (std::getline(lines, line))
            if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0)
                pending |= std::stoull(line.substr(7), nullptr, 16);
        EXPECT_NE(pending & (1ULL << (SIGTERM - 1)), 0u) << folder.Read("pending");
    }
}
