#pragma once

#include "tests/x11/child_process.h"

#include <QSize>
#include <memory>
#include <string>

namespace x11_harness {

/// A private Xvfb on a display number the server picks itself, so that
/// cases may run side by side. Ready to take clients once constructed.
class XServer {
public:
    /// `logFolder` receives the server's own output.
    XServer(QSize screen, const std::string& logFolder);

    const std::string& DisplayName() const { return displayName_; }
    QSize ScreenSize() const { return screen_; }

private:
    QSize screen_;
    std::unique_ptr<ChildProcess> process_;
    std::string displayName_;
};

/// The environment for a client of `display`: a clean one, so that nothing
/// of the tester's own desktop (scaling, styles, settings) reaches the
/// program. `home` stands in for the user's home folder.
std::vector<std::string> ClientEnvironment(const std::string& display, const std::string& home);

/// Finds a program in PATH; empty if there is none.
std::string FindProgram(const std::string& name);

/// The first line that a starting server writes on `fd` (Xvfb its display
/// number, a bus its address), without the line end; empty when it fails
/// or says nothing within 20 seconds.
std::string ReadStartLine(int fd, ChildProcess& server);

}  // namespace x11_harness
