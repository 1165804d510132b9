#include "puzzle/edge_order.h"
#include "puzzle/picture_choices.h"
#include "puzzle/random.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace puzzle;

namespace {

std::vector<std::int32_t> PiecesInTrayOrder(const TrayStack& stack)
{
    std::vector<std::int32_t> pieces;
    for (const int slot : SlotsInTrayOrder(stack))
        pieces.push_back(stack.PieceStack[slot]);
    return pieces;
}

std::vector<std::int32_t> OfGroup(const std::vector<std::int32_t>& pieces, bool border, int cols, int rows)
{
    std::vector<std::int32_t> group;
    for (const std::int32_t piece : pieces)
        if (OnBorder(GroupOfPiece(piece, cols, rows)) == border)
            group.push_back(piece);
    return group;
}

// No middle piece stands before a border piece in the tray's order.
bool BorderFirst(const std::vector<std::int32_t>& pieces, int cols, int rows)
{
    const auto middle = std::find_if(pieces.begin(), pieces.end(), [&](std::int32_t piece) {
        return !OnBorder(GroupOfPiece(piece, cols, rows));
    });
    return std::none_of(middle, pieces.end(), [&](std::int32_t piece) { return OnBorder(GroupOfPiece(piece, cols, rows)); });
}

}  // namespace

TEST(EdgeOrder, GroupsOfAFourByThreeGrid)
{
    // Pieces run down each column: piece 5 is column 1, row 2.
    const std::string expected = "CEC" "EME" "EME" "CEC";
    std::string groups;
    for (int piece = 0; piece < 12; ++piece)
        groups += "CEM"[static_cast<int>(GroupOfPiece(piece, 4, 3))];
    EXPECT_EQ(groups, expected);
}

// Every grid the game offers: the deal put edges first keeps every piece,
// shows a border piece first, and keeps the deal's order within each group;
// pieces placed and sent back stay in their groups.
TEST(EdgeOrder, EveryGridFromThreeByThreeToTenByTen)
{
    for (int cols = 3; cols <= MaxGridSize; ++cols) {
        for (int rows = 3; rows <= MaxGridSize; ++rows) {
            SCOPED_TRACE(std::to_string(cols) + " x " + std::to_string(rows));
            std::uint32_t seed = static_cast<std::uint32_t>(cols * 31 + rows);
            RandomGenerator random([&] { return seed++ * 2654435761u; });
            TrayStack stack;
            DealPieces(stack, cols * rows, random);
            const std::vector<std::int32_t> dealt = PiecesInTrayOrder(stack);
            PutEdgesFirst(stack, cols, rows);
            const std::vector<std::int32_t> ordered = PiecesInTrayOrder(stack);
            ASSERT_EQ(ordered.size(), dealt.size());
            EXPECT_TRUE(BorderFirst(ordered, cols, rows));
            EXPECT_EQ(OfGroup(ordered, true, cols, rows), OfGroup(dealt, true, cols, rows));
            EXPECT_EQ(OfGroup(ordered, false, cols, rows), OfGroup(dealt, false, cols, rows));
            EXPECT_EQ(static_cast<int>(OfGroup(ordered, true, cols, rows).size()), 2 * (cols + rows) - 4);
            EXPECT_EQ(stack.Shown(), ordered.front());

            // Take the first border piece and a middle piece away as placements
            // do, step about, and send them back: each comes back among its group.
            const std::int32_t edge = ordered.front();
            const std::int32_t inner = OfGroup(ordered, false, cols, rows).back();
            for (const std::int32_t piece : {edge, inner}) {
                stack.StackTop = SlotsInTrayOrder(stack)[0];
                for (int slot = 0; slot < stack.StackSize; ++slot)
                    if (stack.PieceStack[slot] == piece)
                        stack.PieceStack[slot] = -1;
            }
            CycleBack(stack);
            CycleBack(stack);
            for (const std::int32_t piece : {inner, edge}) {
                PutBackInGroup(stack, piece, cols, rows);
                EXPECT_EQ(stack.Shown(), piece);
                const std::vector<std::int32_t> now = PiecesInTrayOrder(stack);
                EXPECT_TRUE(BorderFirst(now, cols, rows)) << "after sending back " << piece;
            }
            EXPECT_EQ(PiecesInTrayOrder(stack).size(), dealt.size());
        }
    }
}

// Put edges first in the middle of a game: the slots emptied by placements
// are gathered too, and putting edges first twice changes nothing more.
TEST(EdgeOrder, MidGameAndAgain)
{
    std::uint32_t seed = 7;
    RandomGenerator random([&] { return seed++ * 2654435761u; });
    TrayStack stack;
    DealPieces(stack, 25, random);
    for (const int slot : {0, 3, 17, 24})
        stack.PieceStack[slot] = -1;
    stack.StackTop = 10;
    const std::vector<std::int32_t> before = PiecesInTrayOrder(stack);
    PutEdgesFirst(stack, 5, 5);
    const std::vector<std::int32_t> once = PiecesInTrayOrder(stack);
    EXPECT_EQ(once.size(), before.size());
    EXPECT_TRUE(BorderFirst(once, 5, 5));
    EXPECT_EQ(OfGroup(once, false, 5, 5), OfGroup(before, false, 5, 5));
    PutEdgesFirst(stack, 5, 5);
    EXPECT_EQ(PiecesInTrayOrder(stack), once);

    // An empty tray stays empty and shows nothing.
    TrayStack empty;
    DealPieces(empty, 9, random);
    for (int slot = 0; slot < 9; ++slot)
        empty.PieceStack[slot] = -1;
    PutEdgesFirst(empty, 3, 3);
    EXPECT_EQ(empty.Shown(), -1);
}

TEST(EdgeOrder, ChoiceKeptBesideTheOthers)
{
    struct Case {
        const char* text;
        bool edgesFirst;
        bool sounds;
    } const cases[] = {
        {"quiltara-choices 1\r\nsounds off\r\nedges-first on\r\n", true, false},
        {"quiltara-choices 1\r\nedges-first off\r\n", false, true},
        {"quiltara-choices 1\r\nsounds off\r\n", false, false},  // a file from before the choice
        {"quiltara-choices 1\r\nsounds off\r\nedges-first sometimes\r\n", false, true},  // damage: the defaults
        {"quiltara-choices 2\r\nedges-first on\r\n", false, true},
    };
    for (const Case& c : cases) {
        const PictureChoices choices = ParsePictureChoices(c.text);
        EXPECT_EQ(choices.edgesFirst, c.edgesFirst) << c.text;
        EXPECT_EQ(choices.sounds, c.sounds) << c.text;
    }
    testing_support::TempFolder folder;
    for (const bool on : {true, false}) {
        PictureChoices choices;
        choices.edgesFirst = on;
        choices.windowScale = 6;
        WritePictureChoices(choices, folder.File("choices.dat"));
        const PictureChoices read = ReadPictureChoices(folder.File("choices.dat"));
        EXPECT_EQ(read.edgesFirst, on);
        EXPECT_EQ(read.windowScale, 6);
    }
}
