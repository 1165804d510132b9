/*
 * Cuts generated pictures into pieces, draws board and hint pictures, and compares their pixels
 * with what the geometry predicts. A seed gives a Board of edge codes, Cut turns a picture and a
 * background into two image lists, and the Expect helpers or single pixel probes examine the
 * entries. Two pitches run through the numbers: a piece's box starts at (71c, 58r) in the source
 * picture, while on the board the cells lie 68 by 56 apart. Pure white inside a piece becomes a
 * hole, which is why near-white appears as a colour of its own.
 */
#include "toolkit/failure.h"
#include "puzzle/board_picture.h"
#include "puzzle/cutter.h"
#include "puzzle/geometry.h"
#include "puzzle/outline_templates.h"
#include "puzzle/random.h"
#include "tests/support/cut_checks.h"
#include "tests/support/pixel_text.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

using namespace puzzle;
using namespace testing_support;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kNearWhite = 0xFFFEFEFEu;
constexpr QRgb kRed = 0xFFC80000u;

// Built on the first call and then shared by the tests, which only read it.
const toolkit::ImageList& Templates()
{
    static const toolkit::ImageList list = MakeOutlineTemplates();
    return list;
}

// The sequence of mt19937 is fixed by the C++ standard, so a seed feeds the same numbers to
// RandomGenerator on each platform. The lambda refers to the local engine, so the generator must
// not outlive this function.
Board BoardFromSeed(GridSize grid, std::uint32_t seed)
{
    Board board;
    std::mt19937 clock(seed);
    RandomGenerator random([&clock] { return static_cast<std::uint32_t>(clock()); });
    AssignEdgeCodes(board, grid.columns, grid.rows, random);
    return board;
}

// Fills in RGB32 first and converts afterwards, so the colour can be given as a QRgb whatever the
// final format.
QImage Filled(QSize size, QRgb colour, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return picture.convertToFormat(format);
}

// Does the whole cut in its constructor, so a const Cut is a finished result. Entry p of both
// lists belongs to the same piece, once cut from the picture and once from the background.
struct Cut {
    toolkit::ImageList pieces {113, 99};
    toolkit::ImageList backgrounds {113, 99};

    Cut(const QImage& picture, const QImage& background, const Board& board, GridSize grid)
    {
        CutPieces(picture, background, board, grid, Templates(), {pieces, backgrounds});
    }
};

bool Transparent(const toolkit::ImageList& list, int p, int x, int y)
{
    return qAlpha(list.Entry(p).pixel(x, y)) == 0;
}

}  // namespace

TEST(Cutter, PiecesHoldTheirInsideAndOutlineWhateverThePictureHolds)
{
    const GridSize grid {3, 3};
    // The last box starts at (142, 116) and measures 113 by 99, so it ends exactly at this size of
    // 255 by 215.
    const QSize size(71 * 3 + 42, 58 * 3 + 41);  // every box lies inside
    QImage gradient = GradientPicture(size.width(), size.height());
    // Inside piece 4, cell (1, 1): a pure white and a near-white pixel.
    gradient.setPixel(71 + 56, 58 + 48, kWhite);
    gradient.setPixel(71 + 60, 58 + 48, kNearWhite);
    QImage crossed = Filled(size, qRgb(90, 160, 30));
    for (int i = 0; i < size.width(); ++i) {  // black lines through every outline
        for (int y : {10, 20, 48, 77, 95, 120, 156, 200})
            crossed.setPixel(i, y, kBlack);
        // The picture is wider than it is high, so the diagonal has to stop at the last row.
        if (i < size.height())
            crossed.setPixel(i, i, kBlack);
    }
    for (int x : {5, 22, 56, 90, 100, 150, 161})
        for (int y = 0; y < size.height(); ++y)
            crossed.setPixel(x, y, kBlack);

    struct Case { const char* name; QImage picture; QImage background; };
    const Case cases[] = {
        {"gradient", gradient, GradientPicture(400, 300)},
        {"all black", Filled(size, kBlack), Filled({400, 300}, kBlack)},
        {"black lines across", crossed, crossed},
        {"greyscale", gradient.convertToFormat(QImage::Format_Grayscale8), Filled({400, 300}, kWhite)},
        {"24-bit", gradient.convertToFormat(QImage::Format_RGB888), gradient},
    };
    const Board board = BoardFromSeed(grid, 7);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Cut cut(c.picture, c.background, board, grid);
        ExpectPiecesCutFrom(c.picture, c.background, board, grid, Templates(), cut.pieces, cut.backgrounds);
    }

    // The gradient serves as picture and background alike, so the white pixel set at (127, 106)
    // must be a hole at (56, 48) in both lists: 127 - 71 and 106 - 58. The probe at (5, 5) lies in
    // the corner of the box, outside the outline.
    const Cut cut(gradient, gradient, board, grid);
    EXPECT_TRUE(Transparent(cut.pieces, 4, 56, 48)) << "pure white inside a piece is a hole";
    EXPECT_EQ(cut.pieces.Entry(4).pixel(60, 48), kNearWhite) << "near-white stays opaque";
    EXPECT_TRUE(Transparent(cut.backgrounds, 4, 56, 48));
    EXPECT_TRUE(Transparent(cut.pieces, 4, 5, 5));
}

TEST(Cutter, PictureThatFailsPartWayLeavesNoPiece)
{
    const GridSize grid {4, 3};
    const QImage picture = GradientPicture(71 * 4 + 42, 58 * 3 + 41);
    const Board board = BoardFromSeed(grid, 3);
    toolkit::ImageList pieces {113, 99};
    toolkit::ImageList backgrounds {113, 99};
    PieceCutter cutter(Templates());
    // Hands out strips of the picture as a decoder would, and fails for a strip that starts at row
    // 116 or below, where the boxes of the third row of pieces begin.
    const auto failsAtTheThirdRow = [&](int top, int rows) {
        if (top >= 2 * 58)
            throw toolkit::Failure("JPEG error #53");
        return picture.copy(0, top, picture.width(), rows);
    };
    EXPECT_THROW(cutter.CutPieces(failsAtTheThirdRow, picture, board, grid, {pieces, backgrounds}), toolkit::Failure);
    // Pieces of the upper rows may already be cut when the failure comes, yet neither list may
    // keep them.
    EXPECT_EQ(pieces.Count(), 0);
    EXPECT_EQ(backgrounds.Count(), 0);
}

TEST(Cutter, PieceImageDependsOnlyOnItsFourSides)
{
    const GridSize grid {4, 4};
    const QImage picture = GradientPicture(71 * 4 + 42, 58 * 4 + 41);
    const Board first = BoardFromSeed(grid, 1);
    const Board second = BoardFromSeed(grid, 2);
    const Cut one(picture, picture, first, grid);
    const Cut two(picture, picture, second, grid);
    int same = 0;
    int different = 0;
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const BoardCell& a = first.Cell(c, r);
            const BoardCell& b = second.Cell(c, r);
            const bool sameSides = a.LeftEdge == b.LeftEdge && a.RightEdge == b.RightEdge &&
                                   a.TopEdge == b.TopEdge && a.BottomEdge == b.BottomEdge;
            const int p = PieceNumber(c, r, grid.rows);
            // The comparison works both ways: equal sides must give equal pixels, and a difference
            // in a single side must show. Picture and cell are the same in both cuts, so nothing
            // but the sides can make the entries differ.
            EXPECT_EQ(one.pieces.Entry(p) == two.pieces.Entry(p), sameSides) << "piece " << p;
            EXPECT_EQ(one.backgrounds.Entry(p) == two.backgrounds.Entry(p), sameSides) << "piece " << p;
            (sameSides ? same : different) += 1;
        }
    }
    // Without both kinds of piece, one direction of the comparison would pass untested.
    ASSERT_GT(same, 0) << "the seeds must give some piece the same sides";
    ASSERT_GT(different, 0);
}

TEST(Cutter, BoxesPastThePictureShowOpaqueNearWhite)
{
    // The grid rule allows a picture 10 pixels short of the last boxes' edge,
    // and the background may be smaller still.
    const GridSize grid {3, 3};
    // This is 223 by 187, so the last box, starting at (142, 116), finds only 81 columns and 71
    // rows of picture. Its pixel (85, 72) would come from (227, 188), past both edges.
    const QImage picture = GradientPicture(71 * 3 + 10, 59 * 3 + 10);
    const QImage background = Filled({150, 100}, qRgb(20, 120, 70), QImage::Format_RGB888);
    const Board board = BoardFromSeed(grid, 3);
    const Cut cut(picture, background, board, grid);
    ExpectPiecesCutFrom(picture, background, board, grid, Templates(), cut.pieces, cut.backgrounds);
    // Piece 8, cell (2, 2): its core's bottom-right corner lies beyond both.
    EXPECT_EQ(cut.pieces.Entry(8).pixel(85, 72), kNearWhite);
    EXPECT_EQ(cut.backgrounds.Entry(8).pixel(85, 72), kNearWhite);

    // Even null images must give pieces, and their middle must be opaque; a pure white filling
    // would turn them into holes.
    const Cut fromNothing(QImage(), QImage(), board, grid);
    EXPECT_EQ(fromNothing.pieces.Entry(0).pixel(56, 48), kNearWhite);
}

TEST(Cutter, LargePictureShowsOnlyItsTopLeftPart)
{
    // The size alone would allow (1600 - 10) / 71 = 22 columns and (1200 - 10) / 59 = 20 rows;
    // both are capped at 10.
    const GridSize grid = GridFromPictureSize(1600, 1200);
    ASSERT_EQ(grid.columns, 10);
    ASSERT_EQ(grid.rows, 10);
    // QRect includes both corners here. The last box starts at (639, 522), and the outline's far
    // corner at (90, 76) inside it gives (729, 598).
    const QRect shown(QPoint(22, 20), QPoint(729, 598));
    QImage picture = GradientPicture(1600, 1200);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!shown.contains(x, y))
                picture.setPixel(x, y, kRed);
    const Board board = BoardFromSeed(grid, 11);
    const Cut cut(picture, picture, board, grid);
    // Starts as a null rectangle, so the first opaque pixel alone sets it and later ones widen it.
    QRect reached;
    for (int c = 0; c < grid.columns; ++c) {
        for (int r = 0; r < grid.rows; ++r) {
            const QImage entry = cut.pieces.Entry(PieceNumber(c, r, grid.rows));
            for (int y = 0; y < entry.height(); ++y) {
                for (int x = 0; x < entry.width(); ++x) {
                    if (qAlpha(entry.pixel(x, y)) == 0)
                        continue;
                    ASSERT_NE(entry.pixel(x, y), kRed) << "piece at " << c << "," << r << " pixel " << x << "," << y;
                    reached |= QRect(71 * c + x, 58 * r + y, 1, 1);
                }
            }
        }
    }
    // Red pixels have already ruled out reaching too far; equality also requires that opaque
    // pixels touch all four sides of the area.
    EXPECT_EQ(reached, shown);
}

TEST(BoardPicture, BackgroundWithEveryOutlineAndThePanelFrame)
{
    // The expected width is 68 * cols + 218, three more than the window width. The height is 56 *
    // rows + 56 but at least 520: 3 rows would need only 224 and get 520, while 9 rows get 560.
    struct Case { int cols, rows; QSize background; QSize expected; };
    const Case cases[] = {
        {3, 3, {900, 620}, {422, 520}},   // cut at the right and bottom
        {8, 7, {640, 300}, {762, 520}},   // extended with white
        {10, 10, {898, 616}, {898, 616}}, // exactly the size
        {6, 9, {100, 700}, {626, 560}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        const GridSize grid {c.cols, c.rows};
        const int windowWidth = 68 * c.cols + 215;
        const Board board = BoardFromSeed(grid, 5);
        const QImage background = GradientPicture(c.background.width(), c.background.height());
        const QImage picture = DrawBoardPicture(background, board, grid, Templates(), windowWidth);
        EXPECT_EQ(picture.size(), c.expected);
        EXPECT_EQ(BoardPictureSize(grid), c.expected);
        ExpectBoardPicture(picture, background, board, grid, Templates(), windowWidth);
        // The border cells' flat sides make the grid's outer frame whole.
        for (int x = 22; x <= 68 * c.cols + 22; ++x) {
            ASSERT_EQ(picture.pixel(x, 20), kBlack) << x;
            ASSERT_EQ(picture.pixel(x, 56 * c.rows + 20), kBlack) << x;
        }
        for (int y = 20; y <= 56 * c.rows + 20; ++y) {
            ASSERT_EQ(picture.pixel(22, y), kBlack) << y;
            ASSERT_EQ(picture.pixel(68 * c.cols + 22, y), kBlack) << y;
        }
    }
}

// Drawn over the background it is handed, the board picture takes the
// background's own pixels when their rows fit, and is the same picture.
TEST(BoardPicture, DrawnOverItsBackgroundItIsTheSamePictureInTheSamePixels)
{
    struct Case { int cols, rows; QSize background; bool shared; bool inPlace; };
    const Case cases[] = {
        {10, 10, {898, 621}, false, true},   // the start's area: rows below left out
        {10, 10, {898, 616}, false, true},
        {10, 10, {898, 621}, true, false},   // another copy keeps its pixels
        {3, 3, {900, 620}, false, false},    // other width: drawn on a copy
        {8, 7, {762, 300}, false, false},    // too few rows: extended with white
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows << ", " << c.background.width() << " x "
                                        << c.background.height() << (c.shared ? ", shared" : ""));
        const GridSize grid {c.cols, c.rows};
        const int windowWidth = 68 * c.cols + 215;
        const Board board = BoardFromSeed(grid, 7);
        const QImage original = GradientPicture(c.background.width(), c.background.height());
        // A deep copy, so that background is the sole owner of its pixels unless the next line
        // shares them.
        QImage background = original.copy();
        const QImage otherCopy = c.shared ? background : QImage();
        // constBits does not detach a shared image as bits would, so the address is that of the
        // pixels handed over. It is taken before the move and later only compared.
        const uchar* pixels = background.constBits();
        const QImage picture = DrawBoardPictureOver(std::move(background), board, grid, Templates(), windowWidth);
        EXPECT_TRUE(picture == DrawBoardPicture(original, board, grid, Templates(), windowWidth));
        EXPECT_EQ(picture.constBits() == pixels, c.inPlace);
        if (c.shared) {
            // Drawing in place despite the second owner would show up here as a changed copy.
            EXPECT_TRUE(otherCopy == original);
        }
    }
}

TEST(BoardPicture, HintShowsEveryPieceAtItsHomeOnWhite)
{
    // The 5 by 2 grid would expose columns and rows taken for one another: its hint measures 380
    // by 248.
    for (const GridSize grid : {GridSize {3, 3}, GridSize {5, 2}}) {
        const QImage picture = GradientPicture(71 * grid.columns + 42, 58 * grid.rows + 41);
        const Board board = BoardFromSeed(grid, 9);
        const Cut cut(picture, picture, board, grid);
        const QImage hint = DrawHintPicture(cut.pieces, grid);
        EXPECT_EQ(HintPictureSize(grid), QSize(68 * grid.columns + 40, 56 * grid.rows + 136));
        ExpectHintPicture(hint, cut.pieces, grid);
    }
}

TEST(BoardPicture, FramesAreDrawnWithoutTheirRightAndBottomEdges)
{
    QImage picture = Filled({7, 6}, kWhite);
    // The second corner is left out, so this frame covers columns 1 to 4 and rows 1 to 3. The next
    // frame can therefore start at (5, 4) without touching it.
    DrawFrame(picture, {{1, 1}, {5, 4}});
    DrawFrame(picture, {{5, 4}, {9, 9}});  // clipped
    const Legend ink {{'.', kWhite}, {'#', kBlack}};
    EXPECT_EQ(TextFromPicture(picture, ink, picture.rect()),
              Lines({".......", ".####..", ".#..#..", ".####..", ".....##", ".....#."}));

    // With 8 columns the window is 759 wide, which puts the side panel from x = 590 to 712 and the
    // far corner of the 7-row board at (566, 412).
    const int windowWidth = 68 * 8 + 215;
    const FrameCorners side = SidePanelFrame(windowWidth);
    EXPECT_EQ(side.first, QPoint(windowWidth - 169, 1));
    EXPECT_EQ(side.second, QPoint(windowWidth - 47, 498));
    const FrameCorners board = BoardFrame(windowWidth, 7);
    EXPECT_EQ(board.first, QPoint(22, 20));
    EXPECT_EQ(board.second, QPoint(68 * 8 + 22, 56 * 7 + 20));
}

TEST(BoardPicture, WaitingTextSitsAtTheRoundedMiddleWithHalvesToEven)
{
    struct Case { int value, halved; };
    // Halves go to the even neighbour, also below zero: 12.5 gives 12, 13.5 gives 14, -0.5 gives 0
    // and -1.5 gives -2. Plain integer division would turn 27 into 13 and -3 into -1.
    const Case halves[] = {{25, 12}, {27, 14}, {4, 2}, {0, 0}, {1, 0}, {3, 2}, {-1, 0}, {-3, -2}, {-4, -2}};
    for (const Case& c : halves)
        EXPECT_EQ(HalvedToEven(c.value), c.halved) << c.value;

    // W - 394 and 56R - 17 are always odd, so every position is a rounded half.
    struct Position { int cols, rows; QPoint expected; };
    // Each rounded half is then shifted by 21 across and 19 down: for 3 by 3, 12 + 21 = 33 and 76
    // + 19 = 95.
    const Position positions[] = {
        {3, 3, {33, 95}},     // 25 / 2 -> 12, 151 / 2 -> 76
        {4, 7, {67, 207}},    // 93 / 2 -> 46, 375 / 2 -> 188
        {10, 10, {271, 291}}, // 501 / 2 -> 250, 543 / 2 -> 272
        {8, 8, {203, 235}},   // 365 / 2 -> 182, 431 / 2 -> 216
    };
    for (const Position& p : positions)
        EXPECT_EQ(WaitingTextPosition(68 * p.cols + 215, p.rows), p.expected) << p.cols << " x " << p.rows;
}
