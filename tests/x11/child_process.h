#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace x11_harness {

/// A program started in a process group of its own. The destructor ends the
/// whole group and reaps it, so no case leaves anything running behind it,
/// whichever way the case ends; a child whose test process dies is killed by
/// the kernel.
class ChildProcess {
public:
    struct Options {
        std::vector<std::string> argv;
        std::vector<std::string> environment;  ///< the whole environment, "NAME=value"
        std::string workingDirectory;          ///< empty: the test's own
        std::string logFile;                   ///< receives standard output and error
        int inheritedFd = -1;                  ///< one descriptor the child keeps open
        long fileSizeLimit = -1;               ///< bytes a file may grow to; -1: the test's own limit
    };

    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    struct Ending {
        bool exited = false;  ///< false: killed by a signal
        int code = 0;         ///< the exit status, or the signal's number
        bool operator==(const Ending&) const = default;
    };

    pid_t Pid() const { return pid_; }
    bool Running();
    /// How the process ended, once it has ended within `timeout`.
    std::optional<Ending> WaitForExit(std::chrono::milliseconds timeout);
    /// Terminates the group, then kills what lingers, and reaps the child.
    void Stop();

private:
    bool Ended();

    pid_t pid_ = -1;
    std::optional<Ending> ending_;
};

/// "exit status 0", "killed by signal 9": for messages.
std::string Describe(const ChildProcess::Ending& ending);
std::string Describe(const std::optional<ChildProcess::Ending>& ending);

}  // namespace x11_harness
