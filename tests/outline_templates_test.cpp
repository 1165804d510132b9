/*
 * Checks the 13 outline templates, which are a frame and three shapes for each of a cell's four
 * sides, and the cell outlines composed from them. Templates are drawn over white 113 x 99 boxes
 * and then examined pixel by pixel, or flood filled to find out whether an outline is closed.
 * Other tests turn each knob upright and compare it with one reference shape, or lay neighbouring
 * cells' edges over each other at the board's pitch. The image list is built once and shared by
 * the tests.
 */
#include "toolkit/flood_fill.h"
#include "puzzle/outline_templates.h"
#include "tests/support/pixel_text.h"

#include <gtest/gtest.h>

using namespace puzzle;
using namespace testing_support;

namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
// One step off white in each channel, so a filled area stays distinct from an untouched one.
constexpr QRgb kGrey = 0xFFFEFEFEu;
const Legend kInk {{'.', kWhite}, {'#', kBlack}};

const toolkit::ImageList& Templates()
{
    // Built on first use and kept for the whole run, since none of the tests changes it.
    static const toolkit::ImageList list = MakeOutlineTemplates();
    return list;
}

// The default size is one template's box. RGB32 pixels read back with full alpha, which is why the
// colour constants carry 0xFF on top.
QImage WhiteBox(QSize size = {113, 99})
{
    QImage box(size, QImage::Format_RGB32);
    box.fill(kWhite);
    return box;
}

// Lays the given templates over each other at the same origin. White does not cover, so the result
// holds the black of all of them.
QImage Drawn(std::initializer_list<int> numbers)
{
    QImage box = WhiteBox();
    for (int number : numbers)
        Templates().Draw(box, 0, 0, number, toolkit::DrawStyle::Transparent);
    return box;
}

// True when a 4-way fill from outside every outline gets into the middle of
// the core.
bool FillReachesTheMiddle(QImage box)
{
    toolkit::FloodFill(box, 5, 5, kBlack, kGrey);
    return box.pixel(56, 48) == kGrey;
}

struct KnobSide {
    int number;
    bool vertical;  ///< on a left or right side
    // The x of a vertical side or the y of a horizontal one.
    int line;
    // The direction in which the knob leaves the side line: -1 is up or left, +1 down or right.
    // For a blank it points into the cell, so BlankTop has +1 where TabTop has -1.
    int outward;
};

// Where template `number` puts its knob pixel (a, d); d = 0 is the side line.
const KnobSide kKnobSides[] = {
    {edge::TabTop, false, 20, -1},    {edge::TabBottom, false, 76, +1}, {edge::TabLeft, true, 22, -1},
    {edge::TabRight, true, 90, +1},   {edge::BlankTop, false, 20, +1},  {edge::BlankBottom, false, 76, -1},
    {edge::BlankLeft, true, 22, +1},  {edge::BlankRight, true, 90, -1},
};

// The knob area of a template, turned so that the knob points up: rows from
// d = 20 down to the side line, columns a = -11 .. +11.
std::string KnobAsText(const KnobSide& side)
{
    const QImage box = Drawn({side.number});
    std::string text;
    for (int d = 20; d >= 0; --d) {
        if (d < 20)
            text += '\n';
        for (int a = -11; a <= 11; ++a) {
            // For the top tab d = 20 gives row 20 - 20 = 0, and for the right tab column 90 + 20 =
            // 110. The text thus starts one row beyond the tip of the head, which is at d = 19.
            // Sides are mirrored here and not truly rotated, which makes no difference because the
            // knob is symmetric in a.
            const int across = side.line + side.outward * d;
            const QPoint at = side.vertical ? QPoint(across, 48 + a) : QPoint(56 + a, across);
            text += box.pixel(at) == kBlack ? '#' : '.';
        }
    }
    return text;
}

// All 3 * 3 * 3 * 3 = 81 combinations of flat, tab and blank, including those that a real board
// may not contain.
std::vector<BoardCell> EveryCell()
{
    std::vector<BoardCell> cells;
    for (EdgeCode left : {edge::FlatLeft, edge::TabLeft, edge::BlankLeft})
        for (EdgeCode right : {edge::FlatRight, edge::TabRight, edge::BlankRight})
            for (EdgeCode top : {edge::FlatTop, edge::TabTop, edge::BlankTop})
                for (EdgeCode bottom : {edge::FlatBottom, edge::TabBottom, edge::BlankBottom})
                    cells.push_back({left, right, top, bottom, NoPiece});
    return cells;
}

// Names a cell in failure messages as left/right/top/bottom.
std::string Codes(const BoardCell& cell)
{
    return std::to_string(cell.LeftEdge) + "/" + std::to_string(cell.RightEdge) + "/" +
           std::to_string(cell.TopEdge) + "/" + std::to_string(cell.BottomEdge);
}

}  // namespace

TEST(OutlineTemplates, EachHoldsItsStrokesInBlackOnWhite)
{
    // The bounds are given by their corner pixels, both inclusive. The flat sides are unbroken
    // lines, so count and bounds agree: template 1 runs from x 29 to 83, which is 55 pixels.
    struct Case { int number, blackPixels; QRect bounds; };
    const Case cases[] = {
        {0, 190, QRect(QPoint(22, 20), QPoint(90, 76))},
        {1, 55, QRect(QPoint(29, 20), QPoint(83, 20))},  {2, 56, QRect(QPoint(28, 76), QPoint(83, 76))},
        {3, 44, QRect(QPoint(22, 27), QPoint(22, 70))},  {4, 42, QRect(QPoint(90, 26), QPoint(90, 67))},
        {5, 87, QRect(QPoint(29, 1), QPoint(81, 20))},   {6, 85, QRect(QPoint(30, 76), QPoint(80, 95))},
        {7, 78, QRect(QPoint(3, 25), QPoint(22, 68))},   {8, 77, QRect(QPoint(90, 26), QPoint(109, 68))},
        {9, 88, QRect(QPoint(31, 20), QPoint(84, 39))},  {10, 87, QRect(QPoint(29, 57), QPoint(81, 76))},
        {11, 79, QRect(QPoint(22, 26), QPoint(41, 70))}, {12, 77, QRect(QPoint(71, 27), QPoint(90, 69))},
    };
    ASSERT_EQ(Templates().Count(), 13);
    for (const Case& c : cases) {
        const QImage picture = DrawOutlineTemplate(c.number);
        ASSERT_EQ(picture.size(), QSize(113, 99));
        int black = 0;
        // Starts as a null rectangle, which uniting ignores, so the first black pixel alone sets
        // the bounds.
        QRect bounds;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb pixel = picture.pixel(x, y);
                ASSERT_TRUE(pixel == kBlack || pixel == kWhite) << c.number << " at " << x << "," << y;
                if (pixel == kBlack) {
                    ++black;
                    bounds |= QRect(x, y, 1, 1);
                }
            }
        }
        EXPECT_EQ(black, c.blackPixels) << "template " << c.number;
        EXPECT_EQ(bounds, c.bounds) << "template " << c.number;
        // In the list, white is see-through and black is not.
        QImage onRed(113, 99, QImage::Format_RGB32);
        // A colour that occurs in no template, so both a white pixel that was painted and a black
        // one that was dropped would show.
        onRed.fill(qRgb(200, 0, 0));
        Templates().Draw(onRed, 0, 0, c.number, toolkit::DrawStyle::Transparent);
        for (int y = 0; y < 99; ++y)
            for (int x = 0; x < 113; ++x)
                ASSERT_EQ(onRed.pixel(x, y), picture.pixel(x, y) == kBlack ? kBlack : qRgb(200, 0, 0));
    }
}

TEST(OutlineTemplates, EveryKnobIsTheSame45PixelHeadTurnedToItsSide)
{
    // Template 5, the top tab, around the top side's mouth: x 45..67, y 0..20.
    const std::string knob = Lines({
        ".......................",
        "........#######........",
        "......##.......##......",
        ".....#...........#.....",
        "....#.............#....",
        "...#...............#...",
        "..#.................#..",
        "..#.................#..",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        ".#...................#.",
        "..#.................#..",
        "..#.................#..",
        "...#...............#...",
        "....#.............#....",
        ".....#...........#.....",
        "######...........######",
    });
    // Reads the top tab straight from the box first, so a mistake in KnobAsText's turning cannot
    // hide behind the comparisons that follow.
    EXPECT_EQ(TextFromPicture(Drawn({edge::TabTop}), kInk, QRect(QPoint(45, 0), QPoint(67, 20))), knob);
    for (const KnobSide& side : kKnobSides)
        EXPECT_EQ(KnobAsText(side), knob) << "template " << side.number;
}

TEST(OutlineTemplates, EveryCompositionIsClosedAndItsInsideConnected)
{
    for (const BoardCell& cell : EveryCell()) {
        QImage box = WhiteBox();
        DrawCellOutline(box, 0, 0, cell, Templates());
        // The outside is turned grey first. A blank's hollow belongs to the outside and is filled
        // here through its mouth.
        toolkit::FloodFill(box, 5, 5, kBlack, kGrey);
        ASSERT_EQ(box.pixel(56, 48), kWhite) << "open outline " << Codes(cell);
        // A tab's head joins the core through its mouth: one fill takes the
        // whole inside.
        toolkit::FloodFill(box, 56, 48, kBlack, qRgb(200, 0, 0));
        for (int y = 0; y < 99; ++y)
            for (int x = 0; x < 113; ++x)
                ASSERT_NE(box.pixel(x, y), kWhite) << "inside split at " << x << "," << y << " " << Codes(cell);
    }
}

TEST(OutlineTemplates, FrameOrOneSideAloneIsOpen)
{
    EXPECT_TRUE(FillReachesTheMiddle(Drawn({0}))) << "the frame's gaps";
    for (int side = 1; side <= 12; ++side)
        EXPECT_TRUE(FillReachesTheMiddle(Drawn({side}))) << "template " << side << " without the frame";
    // Any one side left out opens the cell too.
    EXPECT_TRUE(FillReachesTheMiddle(Drawn({0, edge::FlatLeft, edge::TabRight, edge::BlankTop})));
}

TEST(OutlineTemplates, FourFlatSidesEncloseTheCore)
{
    const BoardCell flat {edge::FlatLeft, edge::FlatRight, edge::FlatTop, edge::FlatBottom, NoPiece};
    QImage box = WhiteBox();
    DrawCellOutline(box, 0, 0, flat, Templates());
    toolkit::FloodFill(box, 5, 5, kBlack, kGrey);
    QRect inside;
    int count = 0;
    for (int y = 0; y < 99; ++y) {
        for (int x = 0; x < 113; ++x) {
            if (box.pixel(x, y) == kWhite) {
                ++count;
                inside |= QRect(x, y, 1, 1);
            }
        }
    }
    // 67 columns by 55 rows, so nothing inside the side lines is black: 67 * 55 = 3685.
    EXPECT_EQ(count, 3685);
    EXPECT_EQ(inside, QRect(QPoint(23, 21), QPoint(89, 75)));
}

TEST(OutlineTemplates, TabAndComplementaryBlankFallOnTheSamePixelsAtThePitch)
{
    // The offsets are the distances between opposite side lines, 90 - 22 = 68 and 76 - 20 = 56. At
    // these the right side of one cell falls on the left side of its neighbour, and likewise
    // bottom on top.
    struct Case { int first, second; QPoint offset; };
    const Case cases[] = {
        {edge::TabRight, edge::BlankLeft, {68, 0}},   {edge::BlankRight, edge::TabLeft, {68, 0}},
        {edge::TabBottom, edge::BlankTop, {0, 56}},   {edge::BlankBottom, edge::TabTop, {0, 56}},
    };
    for (const Case& c : cases) {
        // Large enough for both boxes in either direction: 113 + 68 = 181 and 99 + 56 = 155.
        QImage first = WhiteBox({181, 155});
        QImage second = WhiteBox({181, 155});
        Templates().Draw(first, 0, 0, c.first, toolkit::DrawStyle::Transparent);
        Templates().Draw(second, c.offset.x(), c.offset.y(), c.second, toolkit::DrawStyle::Transparent);
        // Off the shared side line the two must agree pixel for pixel; on it,
        // each box has its own straight runs.
        const bool vertical = c.offset.x() != 0;
        int knobPixels = 0;
        for (int y = 0; y < first.height(); ++y) {
            for (int x = 0; x < first.width(); ++x) {
                // The shared line in the first box's coordinates, x 90 or y 76. The straight runs
                // on it differ: the right tab covers y 26..68, the left blank y 26..70.
                const bool onLine = vertical ? x == 90 : y == 76;
                const bool firstBlack = first.pixel(x, y) == kBlack;
                const bool secondBlack = second.pixel(x, y) == kBlack;
                if (onLine)
                    continue;
                ASSERT_EQ(firstBlack, secondBlack) << c.first << " and " << c.second << " at " << x << "," << y;
                knobPixels += firstBlack;
            }
        }
        // Guards against two empty pictures agreeing. 45 is the whole head without the pixels on
        // its side line.
        EXPECT_EQ(knobPixels, 45) << "template " << c.first << " off its side line";
    }
}

TEST(OutlineTemplates, CellOutlineAddsOnlyTheBlackOfItsFiveTemplates)
{
    const BoardCell cell {edge::BlankLeft, edge::TabRight, edge::TabTop, edge::BlankBottom, NoPiece};
    // Larger than the box on every side: drawn at (30, 20) it covers x 30..142 and y 20..118, so
    // stray pixels around it would be noticed.
    QImage canvas(180, 140, QImage::Format_RGB32);
    canvas.fill(qRgb(200, 0, 0));
    DrawCellOutline(canvas, 30, 20, cell, Templates());
    const QImage parts[] = {Drawn({0}), Drawn({edge::BlankLeft}), Drawn({edge::TabRight}), Drawn({edge::TabTop}),
                            Drawn({edge::BlankBottom})};
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            bool black = false;
            for (const QImage& part : parts)
                black = black || (part.valid(x - 30, y - 20) && part.pixel(x - 30, y - 20) == kBlack);
            ASSERT_EQ(canvas.pixel(x, y), black ? kBlack : qRgb(200, 0, 0)) << x << "," << y;
        }
    }
}
