#pragma once

#include "puzzle/piece_stack.h"

#include <cstdint>
#include <vector>

namespace puzzle {

/// Where a piece belongs: in a corner, along an edge, or inside.
enum class PieceGroup { Corner, Edge, Middle };

/// The group of piece `piece` (its cell: column piece / rows, row piece % rows).
PieceGroup GroupOfPiece(std::int32_t piece, int cols, int rows);

/// Corners and edge pieces form the border group.
inline bool OnBorder(PieceGroup group) { return group != PieceGroup::Middle; }

/// The waiting pieces' slots in the order the tray shows them: from the top
/// slot down, as the right button steps.
std::vector<int> SlotsInTrayOrder(const TrayStack& stack);

/// Edge pieces first: the border pieces move to the top slots and the middle
/// pieces to the slots below them, each group keeping its shuffled order;
/// the tray then shows the first of them. The border group owns the top
/// slots for the rest of the game, so a piece sent back finds room in its
/// own group (PutBackInGroup).
void PutEdgesFirst(TrayStack& stack, int cols, int rows);

/// PutBackPiece kept within the piece's group: the first empty slot of the
/// group above the one on show, else the group's highest empty slot. A stack
/// whose group has no room (the order was never put edges first) takes it as
/// PutBackPiece would.
void PutBackInGroup(TrayStack& stack, std::int32_t piece, int cols, int rows);

}  // namespace puzzle
