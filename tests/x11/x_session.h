#pragma once

#include <QImage>
#include <QRect>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

using Display = struct _XDisplay;

namespace x11_harness {

/// The tester's own connection to the server: reads the screen and the
/// windows on it and drives the pointer and keyboard through XTest, as a
/// user's hands would.
class XSession {
public:
    using WindowId = unsigned long;

    explicit XSession(const std::string& display);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    QSize ScreenSize() const;

    // The screen as shown, without the pointer.
    QImage Grab(QRect area) const;
    QImage Screenshot() const { return Grab(QRect(QPoint(0, 0), ScreenSize())); }
    QRgb PixelAt(QPoint at) const;

    /// Paints the root window in one colour, so that whatever no window
    /// covers shows that colour; a press there reaches no program.
    void ShowBackdrop(QRgb colour);

    /// Mapped top-level windows with this title, in stacking order, bottom
    /// first; under a window manager, the client windows inside its frames.
    std::vector<WindowId> ViewableWindowsTitled(const std::string& title) const;
    /// The client area of a window, in screen coordinates.
    QRect Geometry(WindowId window) const;
    /// The window's WM_CLASS as "instance.class", by which desktops match a
    /// window to its desktop entry; empty when it has none.
    std::string ClassHint(WindowId window) const;
    /// Every window on the screen, one a line, indented by depth: for the
    /// evidence of a failed case.
    std::string DescribeWindows() const;

    // Input, as real device events.
    void MoveTo(QPoint at);
    void Press(int button = 1);
    void Release(int button = 1);
    void TapKey(const char* keysymName);
    /// Holds Control down while it taps the key.
    void TapControlKey(const char* keysymName);
    /// Asks the window manager to bring the window back and give it the
    /// focus, as a click on its taskbar entry does (_NET_ACTIVE_WINDOW).
    void Activate(WindowId window);
    /// True while keys go to the window: the keyboard's focus is on it or
    /// inside it, or it is under the pointer while the focus follows the
    /// pointer. A window is shown before it takes the focus; a key tapped in
    /// between reaches whatever had it.
    bool HasKeyboardFocus(WindowId window);

    /// True while another client holds the pointer grabbed, as a window
    /// manager does while it moves a window. Never call it while a client
    /// may be about to grab: the test's own brief grab would refuse it.
    bool PointerGrabbedElsewhere();
    /// True once a window manager has announced itself, offers
    /// _NET_WM_MOVERESIZE and has taken a window of ours into its care: an
    /// announced manager may still be starting up and leave new windows
    /// unmapped for a while.
    bool WindowManagerReady();
    /// From now on, notices the requests clients send the window manager to
    /// start moving a window (_NET_WM_MOVERESIZE with the move action).
    void WatchMoveRequests();
    /// The pointer position each request since WatchMoveRequests() says the
    /// move starts from, in screen coordinates; the window manager moves the
    /// window by the pointer's distance from it.
    const std::vector<QPoint>& MoveRequests();
    /// The text a selection ("PRIMARY", "CLIPBOARD") holds; nullopt when
    /// nobody owns it or the owner does not answer in time.
    std::optional<std::string> SelectionText(const char* selection,
                                             std::chrono::milliseconds timeout = std::chrono::seconds(5));

private:
    Display* display_ = nullptr;
    std::vector<QPoint> moveRequests_;
    WindowId probe_ = 0;  ///< mapped to see the window manager at work
};

}  // namespace x11_harness
