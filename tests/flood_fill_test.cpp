/*
 * Checks the flood fill on small pictures written as text, one letter for each pixel. The legend
 * turns the letters into colours, the fill runs on the image, and the result is turned back into
 * letters for comparison. The first test has pure black as the border, the second another colour
 * and pixel format.
 */
#include "toolkit/flood_fill.h"
#include "tests/support/pixel_text.h"

#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// 'n' and 'g' lie one step away from black and white, so a fill that compared colours loosely
// would stop at 'n' and fail.
const Legend kColours {
    {'.', qRgb(255, 255, 255)}, {'k', qRgb(0, 0, 0)}, {'n', qRgb(1, 1, 1)},
    {'g', qRgb(254, 254, 254)}, {'r', qRgb(200, 0, 0)}, {'b', qRgb(0, 0, 200)},
};

}  // namespace

TEST(FloodFill, SpreadsFourWaysUpToPureBlack)
{
    // The start is column, then row, counted from 0: {0, 1} is the first pixel of the second line.
    struct Case { const char* name; QPoint start; std::vector<std::string> before, after; };
    const Case cases[] = {
        {"stops at a black ring",
         {0, 0},
         {"......", ".kkkk.", ".k..k.", ".kkkk.", "......"},
         {"rrrrrr", "rkkkkr", "rk..kr", "rkkkkr", "rrrrrr"}},
        {"a diagonal step is no gap",
         {2, 2},
         {"..k...", ".k.k..", "k...k.", ".k.k..", "..k..."},
         {"..k...", ".krk..", "krrrk.", ".krk..", "..k..."}},
        {"any colour but pure black is crossed, the brush colour too",
         {0, 1},
         {"gnbrk.", "....k.", "kkkkk."},
         {"rrrrk.", "rrrrk.", "kkkkk."}},
        {"winding corridors are followed",
         {1, 1},
         {"kkkkkkk", "k...k.k", "kkk.k.k", "k...k.k", "k.kkk.k", "k.....k", "kkkkkkk"},
         {"kkkkkkk", "krrrkrk", "kkkrkrk", "krrrkrk", "krkkkrk", "krrrrrk", "kkkkkkk"}},
        {"a start on black paints nothing", {1, 0}, {".k.", ".k."}, {".k.", ".k."}},
        {"a start outside paints nothing", {3, 0}, {"...", "..."}, {"...", "..."}},
        {"a start above paints nothing", {0, -1}, {"...", "..."}, {"...", "..."}},
    };
    for (const Case& c : cases) {
        QImage picture = PictureFromText(c.before, kColours);
        toolkit::FloodFill(picture, c.start.x(), c.start.y(), qRgb(0, 0, 0), qRgb(200, 0, 0));
        EXPECT_EQ(TextFromPicture(picture, kColours, picture.rect()), Lines(c.after)) << c.name;
    }
}

TEST(FloodFill, TakesOtherBorderColoursAndPictureFormats)
{
    // Blue is the border here, so the black pixels are painted over like any others. The fill also
    // leaves the picture converted to RGB32.
    QImage picture = PictureFromText({"..b..", "kkb..", "..b.."}, kColours).convertToFormat(QImage::Format_RGB888);
    toolkit::FloodFill(picture, 0, 0, qRgb(0, 0, 200), qRgb(254, 254, 254));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(TextFromPicture(picture, kColours, picture.rect()), Lines({"ggb..", "ggb..", "ggb.."}));
}
