#include "tests/x11/child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <sys/resource.h>
#include <unistd.h>

namespace x11_harness {
namespace {

std::vector<char*> CStrings(const std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (const std::string& s : strings)
        pointers.push_back(const_cast<char*>(s.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void ExecChild(const ChildProcess::Options& options, char* const* argv, char* const* env,
                            pid_t parent)
{
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)  // the test died before the line above took hold
        _exit(127);
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0)
        _exit(127);
    const int devNull = open("/dev/null", O_RDONLY);
    if (devNull >= 0)
        dup2(devNull, STDIN_FILENO);
    if (!options.logFile.empty()) {
        const int log = open(options.logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
    }
    // Nothing else of the test's: an inherited pipe of the test runner would
    // keep the runner waiting for as long as the child lives.
    for (int fd = STDERR_FILENO + 1; fd < 1024; ++fd)
        if (fd != options.inheritedFd)
            close(fd);
    if (options.inheritedFd >= 0)
        fcntl(options.inheritedFd, F_SETFD, 0);
    if (options.fileSizeLimit >= 0) {
        const rlimit limit {static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    execve(argv[0], argv, env);
    _exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const Options& options)
{
    if (options.argv.empty())
        throw std::invalid_argument("no program to start");
    const std::vector<char*> argv = CStrings(options.argv);
    const std::vector<char*> env = CStrings(options.environment);
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid_ == 0)
        ExecChild(options, argv.data(), env.data(), parent);
    setpgid(pid_, pid_);  // also here, so that Stop() finds the group at once
}

ChildProcess::~ChildProcess()
{
    Stop();
}

// Looks without reaping: the zombie keeps the process group's number taken
// until Stop() has killed the rest of the group.
bool ChildProcess::Ended()
{
    if (ending_)
        return true;
    siginfo_t info {};
    if (waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != pid_)
        return false;
    ending_ = Ending {info.si_code == CLD_EXITED, info.si_status};
    return true;
}

bool ChildProcess::Running()
{
    return !Ended();
}

std::optional<ChildProcess::Ending> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!Ended()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ending_;
}

void ChildProcess::Stop()
{
    if (pid_ <= 0)
        return;
    if (!Ended()) {
        kill(-pid_, SIGTERM);
        if (!WaitForExit(std::chrono::seconds(3)))
            kill(-pid_, SIGKILL);
    }
    // Whatever the program started itself goes with it.
    kill(-pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::string Describe(const ChildProcess::Ending& ending)
{
    return (ending.exited ? "exit status " : "killed by signal ") + std::to_string(ending.code);
}

std::string Describe(const std::optional<ChildProcess::Ending>& ending)
{
    return ending ? Describe(*ending) : "still running";
}

}  // namespace x11_harness
