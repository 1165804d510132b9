#pragma once

#include "puzzle/geometry.h"

#include <array>
#include <cstdint>

namespace puzzle {

class RandomGenerator;

/// The shuffled pieces waiting in the tray. Slots keep their positions for
/// the whole game: a piece leaving for the board empties its slot, a piece
/// coming back fills an empty one. Only slots 0..StackSize-1 are live, and
/// every operation keeps to them, also for grids of fewer than two cells.
struct TrayStack {
    std::array<std::int32_t, MaxGridSize * MaxGridSize> PieceStack {};
    std::int32_t StackSize = 0;  ///< live slots: ColCount x RowCount
    std::int32_t StackTop = 0;   ///< slot whose piece the tray shows

    /// The piece the tray shows, or -1 when its slot is empty or there is none.
    std::int32_t Shown() const;
    bool Holds(std::int32_t slot) const { return PieceStack[slot] >= 0; }
};

/// Fills the stack with every piece and shuffles it by exactly 1000
/// exchanges of two drawn slots, reseeding before each draw; the top slot
/// is on show.
void DealPieces(TrayStack& stack, int pieces, RandomGenerator& random);

/// Steps back to the nearest waiting piece below the one on show; failing
/// that, the lowest waiting piece; failing that, the empty top slot.
void StepBack(TrayStack& stack);

/// The right-button step: as StepBack, but from slot 0 it wraps to the top.
void CycleBack(TrayStack& stack);

/// The other way round: the nearest waiting piece above the one on show,
/// else from slot 0 upward; with no piece waiting the stack stays as it is.
void CycleForward(TrayStack& stack);

/// Puts a piece lifted off the board into the first empty slot above the one
/// on show, else the highest empty slot at or below it, and shows it there.
void PutBackPiece(TrayStack& stack, std::int32_t piece);

}  // namespace puzzle
