#pragma once

#include "puzzle/edge_order.h"

#include <QString>

namespace play {

/// What a screen reader says of a piece in the piece box: its kind and its
/// place in the tray's order, "Edge piece, 3 of 36".
QString BoxPieceText(puzzle::PieceGroup group, int place, int count);

/// The count beside the tray: the number of waiting pieces alone, "36".
QString WaitingCountText(int waiting);

/// The edges-first switch as a screen reader or tooltip says it.
QString EdgesFirstText(bool on);

}  // namespace play
