/*
 * Subtracts the union of the screens from the window, so one that spans two adjoining screens
 * still passes.
 */
#include "play/window_place.h"

#include <QRegion>

namespace play {

bool WhollyOnScreens(const QRect& window, const std::vector<QRect>& screens)
{
    // An empty rectangle would leave nothing over and so pass.
    if (window.isEmpty())
        return false;
    QRegion desktop;
    for (const QRect& screen : screens)
        desktop += screen;
    return QRegion(window).subtracted(desktop).isEmpty();
}

}  // namespace play
