// The grids a picture offers, the size each smaller one is cut from, the
// file that remembers the grid each picture was last played at, and a
// photo's pure white cut solid.
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "puzzle/grid_choice.h"
#include "puzzle/key_colour.h"
#include "puzzle/outline_templates.h"
#include "puzzle/picture_grids.h"
#include "puzzle/puzzle_build.h"
#include "tests/support/cut_checks.h"
#include "tests/support/temp_folder.h"
#include "tools/jpeg_writer.h"

#include <gtest/gtest.h>

using namespace puzzle;

namespace {

std::string Text(const std::vector<GridSize>& grids)
{
    std::string text;
    for (const GridSize g : grids)
        text += (text.empty() ? "" : " ") + std::to_string(g.columns) + "x" + std::to_string(g.rows);
    return text;
}

}  // namespace

TEST(GridChoice, EveryPictureOffersItsGridsFromThreeByThreeToItsLargest)
{
    struct Case {
        QSize upright;
        bool whole;
        const char* grids;
    };
    const Case cases[] = {
        {{640, 480}, false, "3x3 4x4 5x5 6x6 7x7 8x7"},
        {{480, 640}, false, "3x4 3x5 4x6 4x7 5x8 6x9 6x10"},  // upright: a row at a time
        {{223, 187}, false, "3x3"},                           // just a piece's size over the margin
        {{222, 187}, false, ""},                              // a pixel short of three columns
        {{213, 174}, false, ""},
        {{220, 180}, false, ""},
        {{30000, 100}, true, ""},                             // no shape gives three rows
        {{1000, 1000}, false, "3x4 4x6 5x7 6x8 7x9 8x10 9x10 10x10"},
        {{4000, 3000}, true, "3x3 4x4 5x5 6x6 7x7 8x8 9x8 10x9"},
        {{4000, 3000}, false, "3x3 4x4 5x5 6x6 7x7 8x8 9x8 10x10"},
        {{3000, 4000}, true, "3x4 3x5 4x6 4x7 5x8 6x9 6x10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upright.width() << " x " << c.upright.height() << " whole " << c.whole);
        const std::vector<GridSize> grids = OfferedGrids(c.upright, c.whole);
        EXPECT_EQ(Text(grids), c.grids);
        if (grids.empty())
            continue;
        const PictureUse largest = UsePicture(c.upright, c.whole);
        EXPECT_TRUE(SameGrid(grids.back(), largest.grid)) << "the largest is the picture's own cut";
        const PictureUse atLargest = UsePicture(c.upright, c.whole, grids.back());
        EXPECT_EQ(atLargest.used, largest.used);
        EXPECT_EQ(atLargest.scaled, largest.scaled);
        for (std::size_t i = 0; i + 1 < grids.size(); ++i) {
            const PictureUse use = UsePicture(c.upright, c.whole, grids[i]);
            EXPECT_TRUE(use.scaled);
            EXPECT_TRUE(SameGrid(use.grid, grids[i]));
            EXPECT_TRUE(SameGrid(GridFromPictureSize(use.used.width(), use.used.height()), grids[i]));
            EXPECT_LE(use.used.width(), c.upright.width());
            EXPECT_LE(use.used.height(), c.upright.height());
            // The picture's shape, to the pixel lost in rounding down.
            const double across = double(use.used.width()) * c.upright.height() / c.upright.width();
            EXPECT_NEAR(use.used.height(), across, 1.0);
        }
    }
}

// A phone photo stored sideways offers the grids of the picture upright.
TEST(GridChoice, AnExifTurnedPhotoGoesByItsUprightShape)
{
    toolkit::JpegHeader header;
    header.width = 4000;
    header.height = 3000;
    header.orientation = 6;
    const PictureUse use = UsePicture(header, true, {3, 5});
    EXPECT_TRUE(SameGrid(use.grid, {3, 5}));
    EXPECT_TRUE(use.scaled);
    EXPECT_LT(use.used.width(), use.used.height());
}

TEST(GridChoice, AGridNotOfferedGivesTheLargestAndOneGridIsOnePuzzle)
{
    const QSize photo(3000, 3000);
    for (const GridSize asked : {GridSize {}, GridSize {2, 2}, GridSize {7, 3}, GridSize {11, 11}}) {
        const PictureUse use = UsePicture(photo, false, asked);
        EXPECT_TRUE(SameGrid(use.grid, {10, 10}));
        EXPECT_FALSE(use.scaled) << "the corner, as the largest grid always was";
    }
    // The whole-picture fit's grid is among the smaller grids of the corner's
    // list: it is cut from the same size whichever way it was reached.
    const PictureUse fit = UsePicture(photo, true);
    ASSERT_TRUE(fit.scaled);
    const PictureUse reached = UsePicture(photo, false, fit.grid);
    EXPECT_TRUE(reached.scaled);
    EXPECT_EQ(reached.used, fit.used);
}

TEST(PictureGrids, TheFileReadsBackAndDamageCostsOnlyItsLine)
{
    std::vector<PictureGrid> grids;
    RememberGrid(grids, "/photos/a.jpg", {4, 3});
    RememberGrid(grids, "/photos/b b.jpg", {10, 10});
    RememberGrid(grids, "/photos/a.jpg", {5, 4});
    RememberGrid(grids, "/photos/line\nbreak.jpg", {5, 4});
    RememberGrid(grids, "/photos/small.jpg", {2, 5});
    const std::string text = FormatPictureGrids(grids);
    EXPECT_EQ(text, "quiltara-grids 1\n5 4 /photos/a.jpg\n10 10 /photos/b b.jpg\n");
    const std::vector<PictureGrid> back = ParsePictureGrids(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(SameGrid(*RememberedGrid(back, "/photos/b b.jpg"), {10, 10}));
    EXPECT_FALSE(RememberedGrid(back, "/photos/c.jpg"));

    const std::string damaged = "quiltara-grids 1\r\n5 4 /a.jpg\r\n11 3 /b.jpg\n3 x /c.jpg\n4  /d.jpg\n"
                                "-3 3 /e.jpg\n3 3\n9 9 /a.jpg\n99999999999 3 /f.jpg\n3 3 /h.jpg\r\r\n6 7 /g.jpg";
    const std::vector<PictureGrid> kept = ParsePictureGrids(damaged);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(SameGrid(*RememberedGrid(kept, "/a.jpg"), {5, 4})) << "the first, most recent, line wins";
    EXPECT_TRUE(SameGrid(*RememberedGrid(kept, "/g.jpg"), {6, 7}));
    EXPECT_TRUE(ParsePictureGrids("quiltara-grids 2\n5 4 /a.jpg\n").empty());
    EXPECT_TRUE(ParsePictureGrids("quiltara-grids 1\n" + std::string(kLongestPictureGridsFile, 'x')).empty());

    for (std::size_t i = 0; i < kMostPictureGrids + 5; ++i)
        RememberGrid(grids, "/p" + std::to_string(i) + ".jpg", {3, 3});
    EXPECT_EQ(grids.size(), kMostPictureGrids);
    EXPECT_FALSE(RememberedGrid(grids, "/photos/a.jpg")) << "the least recently played went first";
}

TEST(PictureGrids, WrittenWholeAndReadBackFromThePlayersFolder)
{
    testing_support::TempFolder folder;
    testing_support::ScopedCurrentDir inside(folder.Path());
    EXPECT_TRUE(ReadPictureGrids().empty()) << "no file yet";
    std::vector<PictureGrid> grids;
    RememberGrid(grids, "a.jpg", {7, 5});
    WritePictureGridsFile(kPictureGridsFile, FormatPictureGrids(grids));
    EXPECT_TRUE(SameGrid(*RememberedGrid(ReadPictureGrids(), "a.jpg"), {7, 5}));
    EXPECT_EQ(testing_support::Names(folder.Path()), (std::vector<std::string> {"grids.dat"}));
}

// A photo with a blown-out sky: its pure white is cut solid, as the nearest
// colour that is not see-through, in the corner's cut read in bands and in
// a smaller grid's scaled cut alike; the hint is drawn from these pieces.
TEST(NoSeeThrough, PureWhiteInAPhotoIsCutSolidWhicheverWayItIsCut)
{
    testing_support::TempFolder folder;
    QImage photo(900, 700, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, y < 300 || (x / 40) % 3 == 0 ? qRgb(255, 255, 255) : qRgb(40 + x / 8, 90, 30 + y / 8));
    const std::string path = folder.File("sky.jpg");
    ASSERT_TRUE(tools::WriteJpeg(path, photo, {.quality = 100}));
    folder.WritePicture("bg.jpg", 900, 620);
    const QImage background = toolkit::DecodeJpeg(folder.File("bg.jpg")).convertToFormat(QImage::Format_RGB32);
    const toolkit::ImageList masks = MakeOutlineTemplates();

    for (const GridSize grid : {GridSize {10, 10}, GridSize {3, 3}}) {
        SCOPED_TRACE(testing::Message() << grid.columns << " x " << grid.rows);
        const PictureUse use = UsePicture(photo.size(), false, grid);
        ASSERT_TRUE(SameGrid(use.grid, grid));
        QImage source = use.scaled ? toolkit::DecodeUprightScaled(path, use.used) : toolkit::DecodeJpeg(path);
        source = source.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(source.pixel(5, 5) & 0xffffffu, kSeeThroughColour) << "the fixture holds pure white";

        Board board;
        RandomGenerator random;
        toolkit::ImageList pieces {PieceBoxWidth, PieceBoxHeight};
        toolkit::ImageList backgrounds {PieceBoxWidth, PieceBoxHeight};
        PieceCutter cutter(masks);
        BuildOutput output {board, {pieces, backgrounds}, {}};
        BuildPuzzle({path, folder.File("bg.jpg"), background, grid, 900, true, false}, cutter, random, output);

        MakeKeyColourSolid(source);
        testing_support::ExpectPiecesCutFrom(source, background, board, grid, masks, pieces, backgrounds);
    }
}
