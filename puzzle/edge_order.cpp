/*
 * Splits the pieces into a border and a middle group and gives each group its own range of stack
 * slots. PutEdgesFirst sorts the waiting pieces into those ranges, and PutBackInGroup later
 * returns a piece to its group's range. Both take the ranges from GroupSlots, so cols and rows
 * must stay the same between the calls.
 */
#include "puzzle/edge_order.h"

#include <algorithm>

namespace puzzle {
namespace {

// The slots [first, end) that a group owns once the order is edges first.
struct SlotRange {
    int first = 0;
    int end = 0;
};

int BorderPieces(int cols, int rows)
{
    int count = 0;
    for (int piece = 0; piece < cols * rows; ++piece)
        count += OnBorder(GroupOfPiece(piece, cols, rows)) ? 1 : 0;
    return count;
}

SlotRange GroupSlots(PieceGroup group, int cols, int rows)
{
    // Counts every piece of the grid, not just the waiting ones, so the ranges stay fixed: a 4 x 3
    // grid has 10 border pieces, which leaves slots 0 to 1 to the middle and 2 to 11 to the
    // border.
    const int pieces = cols * rows;
    const int middle = pieces - BorderPieces(cols, rows);
    return OnBorder(group) ? SlotRange {middle, pieces} : SlotRange {0, middle};
}

}  // namespace

PieceGroup GroupOfPiece(std::int32_t piece, int cols, int rows)
{
    const int col = piece / rows;
    const int row = piece % rows;
    const bool side = col == 0 || col == cols - 1;
    const bool end = row == 0 || row == rows - 1;
    if (side && end)
        return PieceGroup::Corner;
    return side || end ? PieceGroup::Edge : PieceGroup::Middle;
}

std::vector<int> SlotsInTrayOrder(const TrayStack& stack)
{
    std::vector<int> slots;
    for (int slot = stack.StackSize - 1; slot >= 0; --slot)
        if (stack.Holds(slot))
            slots.push_back(slot);
    return slots;
}

void PutEdgesFirst(TrayStack& stack, int cols, int rows)
{
    // Passing this check also means rows is not zero, which GroupOfPiece divides by.
    if (stack.StackSize != cols * rows || stack.StackSize <= 0)
        return;
    std::vector<std::int32_t> border;
    std::vector<std::int32_t> middle;
    for (const int slot : SlotsInTrayOrder(stack)) {
        const std::int32_t piece = stack.PieceStack[slot];
        (OnBorder(GroupOfPiece(piece, cols, rows)) ? border : middle).push_back(piece);
    }
    // Cleared only after both groups are read out; refilling from each range's top leaves the gaps
    // at its lower end.
    std::fill_n(stack.PieceStack.begin(), stack.StackSize, -1);
    const int middleEnd = GroupSlots(PieceGroup::Middle, cols, rows).end;
    for (std::size_t i = 0; i < border.size(); ++i)
        stack.PieceStack[stack.StackSize - 1 - static_cast<int>(i)] = border[i];
    for (std::size_t i = 0; i < middle.size(); ++i)
        stack.PieceStack[middleEnd - 1 - static_cast<int>(i)] = middle[i];
    const std::vector<int> order = SlotsInTrayOrder(stack);
    stack.StackTop = order.empty() ? stack.StackSize - 1 : order.front();
}

void PutBackInGroup(TrayStack& stack, std::int32_t piece, int cols, int rows)
{
    if (stack.StackSize != cols * rows || stack.StackSize <= 0 || piece < 0 || piece >= stack.StackSize) {
        PutBackPiece(stack, piece);
        return;
    }
    const SlotRange range = GroupSlots(GroupOfPiece(piece, cols, rows), cols, rows);
    int found = -1;
    // Starts at the range's bottom when the shown slot lies below the range, and finds nothing
    // when it lies above.
    for (int t = std::max(stack.StackTop + 1, range.first); t < range.end && found < 0; ++t)
        if (!stack.Holds(t))
            found = t;
    for (int t = range.end - 1; t >= range.first && found < 0; --t)
        if (!stack.Holds(t))
            found = t;
    if (found < 0) {
        PutBackPiece(stack, piece);
        return;
    }
    stack.StackTop = found;
    stack.PieceStack[found] = piece;
}

}  // namespace puzzle
