/*
 * Checks which slot the tray shows after a piece is placed, skipped or put back, and how a game's
 * pieces are shuffled into the slots. A small text form of the stack, read in and written out by
 * two helpers, lets one table row give the slots before and after an operation. The shuffle tests
 * supply their own seed function, so the order dealt is repeatable.
 */
#include "puzzle/piece_stack.h"
#include "puzzle/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace puzzle;

namespace {

// Slots written as a string: a digit is a piece, '.' an empty slot.
TrayStack Stack(const std::string& slots, int top)
{
    TrayStack stack;
    stack.PieceStack.fill(77);  // stale pieces beyond the live slots must not matter
    stack.StackSize = static_cast<int>(slots.size());
    for (int i = 0; i < stack.StackSize; ++i)
        stack.PieceStack[i] = slots[i] == '.' ? -1 : slots[i] - '0';
    stack.StackTop = top;
    return stack;
}

// Reads only the live slots, so the stale 77s stay out of the text. Pieces must be 0 to 9 to come
// out as digits.
std::string Slots(const TrayStack& stack)
{
    std::string slots;
    for (int i = 0; i < stack.StackSize; ++i)
        slots += stack.PieceStack[i] < 0 ? '.' : static_cast<char>('0' + stack.PieceStack[i]);
    return slots;
}

}  // namespace

TEST(PieceStack, OperationsFromTheTable)
{
    enum Op { Step, Cycle, Forward, PutBack };
    struct Case {
        const char* what;
        std::string slots;
        int top;
        Op op;
        int top2;          // StackTop afterwards
        int shown;         // piece on show afterwards
        std::string after; // slots afterwards
    };
    // Wrapping ends on the highest filled slot, not simply the last one: Cycle from slot 0 of
    // 01.... gives 1. Step does not wrap from slot 0: in .12345 it climbs to slot 1. With nothing
    // left the top rests on the last slot, 5 of six, and Shown() is -1.
    const Case cases[] = {
        {"full stack steps down", "012345", 5, Cycle, 4, 4, "012345"},
        {"full stack wraps from slot 0", "012345", 0, Cycle, 5, 5, "012345"},
        {"step skips empty slots", "01..45", 4, Step, 1, 1, "01..45"},
        {"slot 0 placed: lowest waiting piece", ".12345", 0, Step, 1, 1, ".12345"},
        {"slots below empty keep the piece on show", "...345", 3, Cycle, 3, 3, "...345"},
        {"wrap with empty top slots", "01....", 0, Cycle, 1, 1, "01...."},
        {"last piece placed: empty top", "......", 3, Step, 5, -1, "......"},
        {"nothing left: cycle stays", "......", 5, Cycle, 5, -1, "......"},
        {"put back above", "0..345", 0, PutBack, 1, 9, "09.345"},
        {"put back below when top is highest", "0.2.45", 5, PutBack, 3, 9, "0.2945"},
        {"put back with every piece out", "......", 5, PutBack, 5, 9, ".....9"},
        {"put back skips filled slots above", "01.3.5", 0, PutBack, 2, 9, "0193.5"},
        {"one cell: step stays", "0", 0, Cycle, 0, 0, "0"},
        {"one cell placed: cycle stays in range", ".", 0, Cycle, 0, -1, "."},
        {"one cell placed: step stays in range", ".", 0, Step, 0, -1, "."},
        {"forward steps up", "012345", 4, Forward, 5, 5, "012345"},
        {"forward wraps from the top to slot 0", "012345", 5, Forward, 0, 0, "012345"},
        {"forward skips empty slots", "01..45", 1, Forward, 4, 4, "01..45"},
        {"forward wraps past empty top slots", "01..4.", 4, Forward, 0, 0, "01..4."},
        {"forward from an emptied slot", "01.3..", 2, Forward, 3, 3, "01.3.."},
        {"nothing left: forward stays", "......", 5, Forward, 5, -1, "......"},
        {"one cell: forward stays", "0", 0, Forward, 0, 0, "0"},
    };
    for (const Case& c : cases) {
        TrayStack stack = Stack(c.slots, c.top);
        switch (c.op) {
        case Step: StepBack(stack); break;
        case Cycle: CycleBack(stack); break;
        case Forward: CycleForward(stack); break;
        // Piece 9 is in no row's starting slots, so the text shows where it landed: the first
        // empty slot from the top upwards, else the nearest below. In 0.2.45 with top 5 that is
        // slot 3, not 1.
        case PutBack: PutBackPiece(stack, 9); break;
        }
        EXPECT_EQ(stack.StackTop, c.top2) << c.what;
        EXPECT_EQ(stack.Shown(), c.shown) << c.what;
        EXPECT_EQ(Slots(stack), c.after) << c.what;
    }
}

TEST(PieceStack, EmptyGridTouchesNoSlot)
{
    TrayStack stack = Stack("", 0);
    // A piece lies in slot 0 although no slot is live, so a Shown() that read the slot without
    // regard to StackSize would give 5.
    stack.PieceStack[0] = 5;
    RandomGenerator random;
    DealPieces(stack, 0, random);
    StepBack(stack);
    CycleBack(stack);
    PutBackPiece(stack, 3);
    EXPECT_EQ(stack.Shown(), -1);
    EXPECT_EQ(stack.StackSize, 0);
}

TEST(DealPieces, ShufflesEveryPieceOnceWithTwoReseedsPerExchange)
{
    int reseeds = 0;
    // The counter both numbers the seeds and counts the draws: 1000 exchanges with two draws each
    // make 2000. The unsigned product wraps at 32 bits, so the seeds are the same on each run.
    RandomGenerator random([&] { return static_cast<std::uint32_t>(reseeds++ * 2654435761u); });
    TrayStack stack;
    DealPieces(stack, 70, random);
    EXPECT_EQ(reseeds, 2000);
    EXPECT_EQ(stack.StackSize, 70);
    EXPECT_EQ(stack.StackTop, 69);
    const std::vector<int> pieces(stack.PieceStack.begin(), stack.PieceStack.begin() + 70);
    // Sorting a copy shows that no piece is lost or doubled; the unsorted one is kept for the
    // check of the order.
    std::vector<int> sorted = pieces;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 70; ++i)
        EXPECT_EQ(sorted[i], i);
    // The order that these seeds give, worked out from the generator's
    // sequence: slot a and slot b exchanged a thousand times.
    const std::vector<int> expected {
        54, 14, 19, 22, 0,  3,  1,  26, 60, 63, 30, 10, 64, 67, 31, 25, 11, 8,  13, 27, 32, 12, 4,  43,
        24, 7,  18, 35, 28, 23, 40, 39, 41, 29, 16, 17, 20, 48, 45, 21, 46, 52, 34, 42, 47, 36, 53, 57,
        38, 33, 37, 62, 56, 59, 66, 44, 6,  65, 58, 69, 5,  51, 49, 61, 2,  55, 50, 9,  15, 68,
    };
    EXPECT_EQ(pieces, expected);
    EXPECT_EQ(stack.Shown(), stack.PieceStack[69]);
}

TEST(DealPieces, ExchangesOfASlotWithItselfChangeNothing)
{
    // A constant seed draws the same slot twice for every exchange.
    RandomGenerator random([] { return 12345u; });
    TrayStack stack;
    DealPieces(stack, 9, random);
    EXPECT_EQ(Slots(stack), "012345678");
    EXPECT_EQ(stack.Shown(), 8);
}
