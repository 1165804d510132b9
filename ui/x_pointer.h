#pragma once

#include <QtGlobal>
#include <qwindowdefs.h>

namespace ui {

/// The left mouse button as the X server holds it now, ahead of any event
/// that the program has not read yet. Unknown off X (Wayland, offscreen).
enum class ButtonState { Down, Up, Unknown };
ButtonState LeftButtonOnServer();

/// Asks the window manager to cancel a move of `window` that it runs
/// (_NET_WM_MOVERESIZE_CANCEL); nothing off X.
void CancelWindowManagerMove(WId window);

}  // namespace ui
