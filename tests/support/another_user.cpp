/*
 * Runs test code as kAnotherUser in forked children, so the test process itself keeps its root
 * ids. Every child drops its ids through BecomeAnotherUser before doing anything for the test, and
 * its exit status or a byte on a pipe tells the parent how it went.
 */
#include "tests/support/another_user.h"

#include <csignal>
#include <grp.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

bool BecomeAnotherUser(bool keepFileAccess)
{
    // A saved id of 0 is what still permits the switch of the file-system ids to root below.
    // Groups go first, while the process may still change them.
    const uid_t saved = keepFileAccess ? 0 : kAnotherUser;
    if (setgroups(0, nullptr) != 0 || setresgid(kAnotherUser, kAnotherUser, saved) != 0
        || setresuid(kAnotherUser, kAnotherUser, saved) != 0)
        return false;
    if (keepFileAccess) {
        setfsgid(0);
        setfsuid(0);
    }
    return geteuid() == kAnotherUser;
}

int StatusOf(pid_t pid)
{
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

}  // namespace

std::string WhyNoOtherUser()
{
    if (geteuid() != 0)
        return "acting as another user needs the tests to run as root";
    const pid_t pid = fork();
    if (pid == 0)
        _exit(BecomeAnotherUser(false) ? 0 : 1);
    if (StatusOf(pid) != 0)
        return "this system does not let the tests become user " + std::to_string(kAnotherUser);
    return {};
}

int RunAsAnotherUser(const std::function<int()>& body, bool keepFileAccess)
{
    const pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        _exit(BecomeAnotherUser(keepFileAccess) ? body() : 125);
    }
    return StatusOf(pid);
}

AnotherUserProcess::AnotherUserProcess(const std::function<bool()>& setUp)
{
    int ready[2];
    if (pipe(ready) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(ready[0]);
        const char word = BecomeAnotherUser(false) && setUp() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t ignored = write(ready[1], &word, 1);
        for (;;)
            pause();
    }
    // With the parent's copy closed, a child that dies before writing ends the read instead of
    // leaving it waiting.
    close(ready[1]);
    char word = 'n';
    ready_ = pid_ > 0 && read(ready[0], &word, 1) == 1 && word == 'y';
    close(ready[0]);
}

AnotherUserProcess::~AnotherUserProcess()
{
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        StatusOf(pid_);
    }
}

}  // namespace testing_support
