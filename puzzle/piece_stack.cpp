/*
 * Keeps the tray's pieces in fixed slots and moves the shown slot among those that still hold one.
 * DealPieces sets the size and top that the other functions work from; CycleBack only prepares the
 * wrap and leaves the search to StepBack. Stepping changes StackTop alone, while PutBackPiece also
 * writes a slot.
 */
#include "puzzle/piece_stack.h"

#include "puzzle/random.h"

#include <utility>

namespace puzzle {

std::int32_t TrayStack::Shown() const
{
    if (StackTop < 0 || StackTop >= StackSize)
        return -1;
    return PieceStack[StackTop] >= 0 ? PieceStack[StackTop] : -1;
}

void DealPieces(TrayStack& stack, int pieces, RandomGenerator& random)
{
    stack.StackSize = pieces;
    stack.StackTop = pieces - 1;
    for (int i = 0; i < pieces; ++i)
        stack.PieceStack[i] = i;
    for (int exchange = 0; exchange < 1000; ++exchange) {
        random.ReseedRandom();
        const std::int32_t a = random.RandomBelow(pieces);
        random.ReseedRandom();
        const std::int32_t b = random.RandomBelow(pieces);
        // An empty grid draws 0 from RandomBelow(0); slot 0 is not live then.
        if (a < pieces && b < pieces)
            std::swap(stack.PieceStack[a], stack.PieceStack[b]);
    }
}

void StepBack(TrayStack& stack)
{
    if (stack.StackSize <= 0)
        return;
    int t = stack.StackTop - 1;
    while (t > 0 && !stack.Holds(t))
        --t;
    // From slot 0, t is -1 here, and that test comes first so that Holds never indexes below the
    // array. With pieces in slots 2 and 4 and slot 2 on show, t falls to 0 and the climb ends at 2
    // again.
    if (t == -1 || !stack.Holds(t)) {
        // Upward to the lowest waiting piece, never past the top live slot
        // (a one-cell grid starts this search already at its top).
        while (t < stack.StackSize - 1) {
            ++t;
            if (stack.Holds(t))
                break;
        }
    }
    stack.StackTop = t;
}

void CycleBack(TrayStack& stack)
{
    // One past the top, so that StepBack's first candidate is the last slot.
    if (stack.StackTop == 0)
        stack.StackTop = stack.StackSize;
    StepBack(stack);
}

void CycleForward(TrayStack& stack)
{
    // The last step comes back to the shown slot itself; a size of 0 skips the loop and with it
    // the modulo by zero.
    for (int step = 1; step <= stack.StackSize; ++step) {
        const int t = (stack.StackTop + step) % stack.StackSize;
        if (stack.Holds(t)) {
            stack.StackTop = t;
            return;
        }
    }
}

void PutBackPiece(TrayStack& stack, std::int32_t piece)
{
    if (stack.StackSize <= 0)
        return;
    int t = stack.StackTop + 1;
    while (t <= stack.StackSize - 1 && stack.Holds(t))
        ++t;
    if (t > stack.StackSize - 1) {
        t = stack.StackSize - 1;
        while (stack.Holds(t) && t > 0)
            --t;
    }
    stack.StackTop = t;
    stack.PieceStack[t] = piece;
}

}  // namespace puzzle
