#include "puzzle/piece_shape.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using puzzle::RegionFromBitmap;

namespace {

// '.' pure white, '#' black, 'g' the near-white (254, 254, 254), 'r' red.
QImage Picture(const std::vector<std::string>& rows)
{
    QImage picture(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const char c = rows[y][x];
            picture.setPixel(x, y, c == '.' ? qRgb(255, 255, 255) : c == 'g' ? qRgb(254, 254, 254)
                                   : c == 'r' ? qRgb(200, 0, 0) : qRgb(0, 0, 0));
        }
    }
    return picture;
}

// The same pixel set built one pixel at a time: the slow, obviously right way.
QRegion PixelByPixel(const QImage& picture)
{
    QRegion region;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                region += QRect(x, y, 1, 1);
    return region;
}

}  // namespace

TEST(RegionFromBitmap, KeepsExactlyThePixelsThatAreNotPureWhite)
{
    const std::vector<std::vector<std::string>> pictures = {
        {"..###..",
         ".#r.r#.",   // white holes inside the outline
         ".#rrr#.",
         ".......",   // an all-white row
         "..#g#..",   // near-white stays in
         "..###.."},
        {"....", "....", "...."},  // all white: empty
        {"####", "####"},          // nothing white: the whole rectangle
        {"#.#.#", ".#.#.", "#.#.#"},
    };
    for (const auto& rows : pictures) {
        const QImage picture = Picture(rows);
        const QRegion region = RegionFromBitmap(picture);
        EXPECT_EQ(region, PixelByPixel(picture)) << rows.front();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                EXPECT_EQ(region.contains(QPoint(x, y)), rows[y][x] != '.') << x << "," << y;
    }
    EXPECT_TRUE(RegionFromBitmap(Picture({"...."})).isEmpty());
    EXPECT_TRUE(RegionFromBitmap(QImage()).isEmpty());
}

TEST(PieceShapePicture, NoPieceLeavesTheScratchWhite)
{
    toolkit::ImageList pieces(113, 99);
    const QImage scratch = puzzle::PieceShapePicture(pieces, -1);
    EXPECT_EQ(scratch.size(), QSize(113, 130));
    EXPECT_TRUE(RegionFromBitmap(scratch).isEmpty());
}
