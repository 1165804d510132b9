#pragma once

// The X server's connection that the toolkit holds, for the few requests it
// has no call of its own for.

#include <xcb/xcb.h>

namespace ui {

/// Null off X (offscreen, Wayland without XWayland).
xcb_connection_t* XConnection();

/// The first screen's root window; XCB_WINDOW_NONE when there is none.
xcb_window_t XRoot(xcb_connection_t* connection);

}  // namespace ui
