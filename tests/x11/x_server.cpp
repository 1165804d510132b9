/*
 * Brings up a virtual X server for a test and supplies what its clients need. The constructor
 * finds the server's executable, starts it with one end of a pipe, and takes the display number
 * that the server writes there as the sign that it accepts clients. The environment builder then
 * turns that display name into variables for the programs under test.
 */
#include "tests/x11/x_server.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace x11_harness {
namespace {

constexpr int kStartTimeoutMs = 20000;

}  // namespace

std::string ReadStartLine(int fd, ChildProcess& server)
{
    std::string line;
    int waited = 0;
    // At most 200 rounds of up to 100 ms each. The short wait lets a server that died without
    // writing be noticed early, and its state is asked only when no byte is waiting.
    while (waited < kStartTimeoutMs) {
        pollfd ready {fd, POLLIN, 0};
        const int n = poll(&ready, 1, 100);
        waited += 100;
        if (n > 0) {
            char c = 0;
            // One byte at a time, so that whatever follows the line end stays in the pipe.
            const ssize_t got = read(fd, &c, 1);
            if (got == 1 && c == '\n')
                return line;
            if (got == 1)
                line += c;
            else if (got == 0 || (got < 0 && errno != EINTR))
                break;  // the server closed the pipe: it has failed
        } else if (!server.Running()) {
            break;
        }
    }
    return {};
}

XServer::XServer(QSize screen, const std::string& logFolder) : screen_(screen)
{
    const std::string xvfb = FindProgram("Xvfb");
    if (xvfb.empty())
        throw std::runtime_error("Xvfb is not installed (scripts/install-deps installs it)");
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    std::ostringstream geometry;
    geometry << screen.width() << 'x' << screen.height() << "x24";
    ChildProcess::Options options;
    // The number in the arguments must be the descriptor the child inherits. The pipe is
    // close-on-exec, so inheritedFd has to name it as well.
    options.argv = {xvfb, "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", geometry.str(),
                    "-nolisten", "tcp", "-noreset"};
    options.environment = {"PATH=/usr/bin:/bin"};
    options.logFile = logFolder + "/xvfb.log";
    options.inheritedFd = pipeFds[1];
    process_ = std::make_unique<ChildProcess>(options);
    // Our copy of the writing end must go before the reading: while it is open, a server that
    // fails would never show as end of file.
    close(pipeFds[1]);
    const std::string number = ReadStartLine(pipeFds[0], *process_);
    close(pipeFds[0]);
    if (number.empty())
        throw std::runtime_error("Xvfb did not start; see " + options.logFile);
    displayName_ = ":" + number;
}

std::vector<std::string> ClientEnvironment(const std::string& display, const std::string& home)
{
    return {
        "DISPLAY=" + display,
        "PATH=/usr/local/bin:/usr/bin:/bin",
        "HOME=" + home,
        "XDG_CONFIG_HOME=" + home + "/.config",
        "XDG_RUNTIME_DIR=" + home,
        "LANG=C.UTF-8",
        "QT_QPA_PLATFORM=xcb",
        // No desktop bus here: asking for an accessibility bus only delays.
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=0",
        "NO_AT_BRIDGE=1",
        // Sounds go nowhere unless a case starts a sound server of its own:
        // never to the tester's desktop, and no server is started on demand.
        "PULSE_SERVER=unix:" + home + "/no-sound-server",
    };
}

std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    // The two standard folders are searched last, and also serve when PATH is unset.
    std::stringstream folders(std::string(path ? path : "") + ":/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

}  // namespace x11_harness
