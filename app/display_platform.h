#pragma once

#include <string>

// The game places its windows on the screen and cuts them into shape, which
// only an X server lets a program do; a Wayland compositor keeps both to
// itself. So in a Wayland session the game runs through XWayland, unless the
// user chose a platform in QT_QPA_PLATFORM.

namespace display {

/// What start-up finds in the environment.
struct DisplaySession {
    std::string qpaPlatform;     ///< QT_QPA_PLATFORM: the user's own choice
    std::string x11Display;      ///< DISPLAY
    std::string waylandDisplay;  ///< WAYLAND_DISPLAY
};

enum class PlatformChoice {
    AsChosen,   ///< leave it to the user's choice or to Qt
    X11,        ///< ask Qt for its X11 platform
    NoDisplay,  ///< nothing to show a window on
};

PlatformChoice ChoosePlatform(const DisplaySession& session);

/// Applies the choice for this process before the application object exists.
/// Returns false, after one line on standard error, when there is no display;
/// until Opened(), a platform that fails to start ends the process
/// with one line and status 1 instead of Qt's abort.
bool Prepare();
/// The application object exists: Qt's own messages go their usual way again.
void Opened();

}  // namespace display
