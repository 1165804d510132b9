/*
 * Runs ChoosePlatform over a table of sessions in one loop and compares each answer with the one
 * written beside it.
 */
#include "app/display_platform.h"

#include <gtest/gtest.h>

namespace {

using display::ChoosePlatform;
using display::DisplaySession;
using display::PlatformChoice;

struct PlatformCase {
    // Printed when a row fails, as every row goes through the same EXPECT line.
    const char* what;
    DisplaySession session;  ///< QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY
    PlatformChoice choice;
};

TEST(ChoosePlatform, WaylandSessionsGoThroughXWaylandUnlessTheUserChose)
{
    // The first value set decides: a chosen platform wins over both displays, and ":0" gives X11
    // even beside "wayland-0".
    const PlatformCase cases[] = {
        {"X11 session", {"", ":0", ""}, PlatformChoice::X11},
        {"Wayland session with XWayland", {"", ":0", "wayland-0"}, PlatformChoice::X11},
        {"the user's choice stands", {"wayland", ":0", "wayland-0"}, PlatformChoice::AsChosen},
        {"the user's choice needs no display", {"offscreen", "", ""}, PlatformChoice::AsChosen},
        {"Wayland without XWayland: Wayland as well as it goes", {"", "", "wayland-0"}, PlatformChoice::AsChosen},
        {"nothing to show a window on", {"", "", ""}, PlatformChoice::NoDisplay},
    };
    for (const PlatformCase& c : cases)
        EXPECT_EQ(ChoosePlatform(c.session), c.choice) << c.what;
}

}  // namespace
