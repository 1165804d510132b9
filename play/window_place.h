#pragma once

#include <QRect>
#include <vector>

namespace play {

/// True when every pixel of `window` lies on one of `screens` (each screen's
/// geometry on the desktop): a window there can be seen whole and reached.
bool WhollyOnScreens(const QRect& window, const std::vector<QRect>& screens);

}  // namespace play
