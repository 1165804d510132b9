/*
 * Turns piece and tray values into display text, looking up a translation on each call where there
 * are words to translate.
 */
#include "play/piece_box_text.h"

#include <QCoreApplication>

namespace play {

QString BoxPieceText(puzzle::PieceGroup group, int place, int count)
{
    // Each sentence whole, so that a translation can order its parts freely.
    switch (group) {
    case puzzle::PieceGroup::Corner:
        return QCoreApplication::translate("PieceBox", "Corner piece, %1 of %2").arg(place).arg(count);
    case puzzle::PieceGroup::Edge:
        return QCoreApplication::translate("PieceBox", "Edge piece, %1 of %2").arg(place).arg(count);
    // Middle leaves the switch for the return below, which also gives a text to any value outside
    // the three cases.
    case puzzle::PieceGroup::Middle: break;
    }
    return QCoreApplication::translate("PieceBox", "Middle piece, %1 of %2").arg(place).arg(count);
}

QString WaitingCountText(int waiting)
{
    return QString::number(waiting);
}

QString EdgesFirstText(bool on)
{
    return on ? QCoreApplication::translate("PieceBox", "Edge pieces first: on (E)")
              : QCoreApplication::translate("PieceBox", "Edge pieces first: off (E)");
}

}  // namespace play
