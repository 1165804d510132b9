#pragma once

#include "tests/support/temp_folder.h"
#include "tests/x11/child_process.h"
#include "tests/x11/wait.h"
#include "tests/x11/x_server.h"
#include "tests/x11/x_session.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace x11_harness {

inline constexpr char kMainTitle[] = "Quiltara 1.0";
inline constexpr char kBoxTitle[] = "Quiltara";  ///< the error box's caption
/// Behind every window: a colour that nothing the program paints uses.
inline constexpr QRgb kBackdrop = qRgb(255, 0, 255);

/// One case against the real program: a private X server with a backdrop,
/// a folder of data files that is the program's current directory, the
/// program itself, and hands and eyes on the screen. Everything it started
/// is ended when the case ends; a failed case keeps its screenshots and the
/// logs in a folder whose path it prints.
class ProgramTest : public testing::Test {
protected:
    ProgramTest();
    ~ProgramTest() override;
    void TearDown() override;

    /// The program's current directory; fill it before StartProgram().
    testing_support::TempFolder folder;
    /// Added to the program's environment, "NAME=value".
    std::vector<std::string> extraEnvironment;
    /// Writes bg.jp_ in one flat colour; returns the colour the program will
    /// decode from it, which every unmarked pixel of the face shows.
    QRgb WriteFlatBackground(QRgb colour, QSize size = {900, 620});

    void StartServer(QSize screen);
    /// Starts openbox and waits until it manages the screen.
    void StartWindowManager();
    /// Starts the program; it ends with the case at the latest.
    void StartProgram();
    /// Starts another command as the program, in `workingDirectory` with
    /// `home` as the home folder.
    void StartProgram(const std::vector<std::string>& argv, const std::string& workingDirectory,
                      const std::string& home, long fileSizeLimit = -1);
    /// Starts the program under a file size limit in bytes, which holds for it alone.
    void StartProgram(long fileSizeLimit);
    /// Starts the program once more beside the one there is, in
    /// `workingDirectory`, with `environment` added to its own.
    ChildProcess& StartAnother(const std::string& workingDirectory, const std::vector<std::string>& environment = {},
                               const std::vector<std::string>& arguments = {});
    XSession& X() { return *session_; }
    /// The private server's display name, for a client of the case's own.
    const std::string& DisplayName() const { return server_->DisplayName(); }
    ChildProcess& Program() { return *program_; }

    /// Waits until exactly one window with this title is on the screen.
    std::optional<XSession::WindowId> WaitForWindow(const std::string& title = kMainTitle);
    /// The window's place and size on the screen; empty while it is not shown.
    QRect WindowGeometry(const std::string& title = kMainTitle);

    /// A screenshot, kept for the evidence of a failure under `label`.
    QImage Screenshot(const std::string& label);
    /// Waits until the screen satisfies `shows`, and keeps the last look for
    /// the evidence under `label`.
    template <class Check>
    QImage WaitForScreen(const std::string& label, Check shows)
    {
        QImage shot;
        WaitUntil([&] {
            shot = X().Screenshot();
            return shows(shot);
        });
        shots_.emplace_back(label, shot);
        return shot;
    }
    void ClickAt(QPoint at, int button = 1);
    /// Presses at `from`, moves in small steps to `to` and releases there.
    void DragFromTo(QPoint from, QPoint to, int button = 1);

    /// The tail of the program's log, for failure messages.
    std::string ProgramLog() const;

private:
    void SaveEvidence();
    void StopAll();

    testing_support::TempFolder logs_;
    std::unique_ptr<XServer> server_;
    std::unique_ptr<XSession> session_;
    std::unique_ptr<ChildProcess> windowManager_;
    std::unique_ptr<ChildProcess> program_;
    std::vector<std::unique_ptr<ChildProcess>> others_;
    std::vector<std::pair<std::string, QImage>> shots_;
};

}  // namespace x11_harness

// Readable values in failure messages; beside the Qt types, where the test
// framework looks for them.
inline void PrintTo(const QPoint& p, std::ostream* out)
{
    *out << "(" << p.x() << ", " << p.y() << ")";
}

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
