#include "toolkit/text_file.h"
#include "ui/close_signals.h"
#include "tests/support/failure_text.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <gtest/gtest.h>

#include <csignal>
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
        const rlimit limit {100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string text =
            FailureText([&] { toolkit::ReplaceWithLine(folder.File("settings.dat"), std::string(5000, 'n')); });
        _exit(text == "Disk full" ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write should fail with \"Disk full\"";
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/old.jpg\r\n");
}
