#pragma once

#include <QPoint>
#include <optional>
#include <qwindowdefs.h>

namespace ui {

// At a fractional scale the toolkit names a window's place in units of its
// own, rounded to whole ones: at 1.5 no whole unit lands on every third
// pixel of the screen, so a place the window manager gave the window
// would come back a pixel off. These speak the X server's pixels instead.

/// The top-left corner of `window` (a top-level window's id) in the
/// screen's pixels; nothing off X (Wayland, offscreen).
std::optional<QPoint> ScreenPixelPosition(WId window);

/// Moves the top-left corner of `window` to that pixel of the screen;
/// false off X.
bool MoveToScreenPixel(WId window, QPoint pixel);

}  // namespace ui
