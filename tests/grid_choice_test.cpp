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
#include "puzzle/whole_cut.h"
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
            EXPECT_LE(use.used.width(), c.upright.width());
            EXPECT_LE(use.used.height(), c.upright.height());
            // The picture's shape, to the pixel lost in rounding.
            const double across = double(use.used.width()) * c.upright.height() / c.upright.width();
            EXPECT_NEAR(use.used.height(), across, 1.0);
            // Games kept before go on cut from the size the grid was found at.
            const PictureUse earlier = EarlierScaledUse(c.upright, c.whole, grids[i]);
            EXPECT_TRUE(earlier.scaled);
            EXPECT_EQ(earlier.offset, QPoint(0, 0));
            EXPECT_TRUE(SameGrid(GridFromPictureSize(earlier.used.width(), earlier.used.height()), grids[i]));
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
    const PictureUse fit = UsePicture(photo, true, {});
    ASSERT_TRUE(fit.scaled);
    const PictureUse reached = UsePicture(photo, false, fit.grid);
    EXPECT_TRUE(reached.scaled);
    EXPECT_EQ(reached.used, fit.used);
    EXPECT_EQ(reached.offset, fit.offset);
}

// Every grid below the largest, and the whole picture at its grid, is all of
// the picture: scaled so that one side just spans what the pieces show, with
// only the sliver the two shapes differ by left out of the other, half at
// each end. The kept share of that side is the grid's shape over the
// picture's, the least any cut of the whole could lose.
TEST(GridChoice, EveryScaledGridIsTheWholePictureButACentredSliver)
{
    struct Case {
        QSize upright;
        bool whole;
        GridSize grid;
        double keptWidth;  ///< percent of the picture's width the pieces show
        double keptHeight;
    };
    const Case cases[] = {
        {{4000, 3000}, false, {4, 4}, 91.6, 100},
        {{4000, 3000}, false, {3, 3}, 91.3, 100},
        {{4000, 3000}, false, {9, 8}, 100, 96.9},
        {{3000, 4000}, false, {4, 7}, 92.8, 100},
        {{4000, 3000}, true, {10, 9}, 100, 98.1},   // the whole-picture fit's own grid
        {{3000, 4000}, true, {6, 10}, 97.7, 100},
        {{640, 480}, false, {3, 3}, 91.3, 100},
        {{640, 480}, false, {4, 4}, 91.6, 100},
        {{640, 480}, false, {5, 5}, 91.7, 100},
        {{640, 480}, false, {6, 6}, 91.6, 100},
        {{640, 480}, false, {7, 7}, 91.7, 100},
        {{1000, 250}, true, {10, 3}, 100, 97.7},     // a panorama
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.upright.width() << " x " << c.upright.height() << " at " << c.grid.columns
                                        << " x " << c.grid.rows << " whole " << c.whole);
        const PictureUse use = UsePicture(c.upright, c.whole, c.grid);
        ASSERT_TRUE(SameGrid(use.grid, c.grid));
        ASSERT_TRUE(use.scaled);
        // What the pieces show, in the scaled picture: covered, to its edges
        // on one side.
        const QRect shown = ShownArea(use.grid).translated(-use.offset);
        EXPECT_TRUE(QRect(QPoint(0, 0), use.used).contains(shown));
        EXPECT_TRUE(shown.width() == use.used.width() || shown.height() == use.used.height());
        // Centred: the two ends lose the same, to the odd pixel.
        EXPECT_LE(std::abs(shown.left() - (use.used.width() - 1 - shown.right())), 1);
        EXPECT_LE(std::abs(shown.top() - (use.used.height() - 1 - shown.bottom())), 1);
        // Back in the picture's own pixels, as the chooser marks it.
        const QRect part = CutPart(use);
        // Rounded outward, by up to a scaled pixel's worth at each end.
        const double pixelX = double(c.upright.width()) / use.used.width();
        const double pixelY = double(c.upright.height()) / use.used.height();
        EXPECT_NEAR(part.width(), c.keptWidth / 100 * c.upright.width(), 2 * pixelX + 1);
        EXPECT_NEAR(part.height(), c.keptHeight / 100 * c.upright.height(), 2 * pixelY + 1);
        EXPECT_LE(std::abs(part.left() - (c.upright.width() - 1 - part.right())), c.upright.width() / use.used.width() + 1);
        EXPECT_LE(std::abs(part.top() - (c.upright.height() - 1 - part.bottom())),
                  c.upright.height() / use.used.height() + 1);
    }
    // The largest grid of a picture at its own size stays its top-left corner.
    const PictureUse corner = UsePicture(QSize(640, 480), false, {8, 7});
    EXPECT_FALSE(corner.scaled);
    EXPECT_EQ(CutPart(corner), QRect(0, 0, 610, 447));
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
        if (use.scaled)
            source = PlaceForCut(source, use.offset, grid);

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

// The pieces of a smaller grid reach the picture's edges: a photo framed by
// thin strips shows them on its border pieces, top and bottom whole, and
// left and right as far as the centred sliver leaves them.
TEST(WholePictureCut, TheBorderPiecesShowThePicturesEdges)
{
    testing_support::TempFolder folder;
    QImage photo(900, 700, QImage::Format_RGB32);
    photo.fill(qRgb(40, 160, 40));
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            if (y < 14)
                photo.setPixel(x, y, qRgb(220, 30, 30));
            else if (y >= photo.height() - 14)
                photo.setPixel(x, y, qRgb(30, 30, 220));
            else if (x < 45 || x >= photo.width() - 45)  // beyond the 3 x 3 sliver of 2.5 % a side
                photo.setPixel(x, y, qRgb(230, 200, 30));
        }
    }
    const std::string path = folder.File("framed.jpg");
    ASSERT_TRUE(tools::WriteJpeg(path, photo, {.quality = 100}));
    folder.WritePicture("bg.jpg", 900, 620);
    const QImage background = toolkit::DecodeJpeg(folder.File("bg.jpg")).convertToFormat(QImage::Format_RGB32);
    const toolkit::ImageList masks = MakeOutlineTemplates();
    const GridSize grid {3, 3};
    ASSERT_TRUE(UsePicture(photo.size(), false, grid).scaled);

    Board board;
    RandomGenerator random;
    toolkit::ImageList pieces {PieceBoxWidth, PieceBoxHeight};
    toolkit::ImageList backgrounds {PieceBoxWidth, PieceBoxHeight};
    PieceCutter cutter(masks);
    BuildOutput output {board, {pieces, backgrounds}, {}};
    BuildPuzzle({path, folder.File("bg.jpg"), background, grid, 900, true, false}, cutter, random, output);
    ASSERT_EQ(pieces.Count(), 9);
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
    };
    EXPECT_TRUE(near(pieces.Entry(PieceNumber(1, 0, 3)).pixel(56, CoreTop + 1), qRgb(220, 30, 30)));
    EXPECT_TRUE(near(pieces.Entry(PieceNumber(1, 2, 3)).pixel(56, CoreBottom - 1), qRgb(30, 30, 220)));
    EXPECT_TRUE(near(pieces.Entry(PieceNumber(0, 1, 3)).pixel(CoreLeft + 1, 48), qRgb(230, 200, 30)));
    EXPECT_TRUE(near(pieces.Entry(PieceNumber(2, 1, 3)).pixel(CoreRight - 1, 48), qRgb(230, 200, 30)));
    EXPECT_TRUE(near(pieces.Entry(PieceNumber(1, 1, 3)).pixel(56, 48), qRgb(40, 160, 40)));
}

// A game kept before every smaller grid showed the whole picture is cut as
// it was then: the picture scaled to the size its grid was found at, and
// its top-left corner.
TEST(WholePictureCut, AGameKeptFromTheEarlierScalingIsCutAsItWas)
{
    testing_support::TempFolder folder;
    folder.WritePicture("photo.jpg", 900, 700);
    folder.WritePicture("bg.jpg", 900, 620);
    const std::string path = folder.File("photo.jpg");
    const QImage background = toolkit::DecodeJpeg(folder.File("bg.jpg")).convertToFormat(QImage::Format_RGB32);
    const toolkit::ImageList masks = MakeOutlineTemplates();
    const GridSize grid {3, 3};
    const PictureUse earlier = EarlierScaledUse(QSize(900, 700), false, grid);
    ASSERT_TRUE(earlier.scaled);
    ASSERT_NE(earlier.used, UsePicture(QSize(900, 700), false, grid).used);

    Board board;
    RandomGenerator random;
    toolkit::ImageList pieces {PieceBoxWidth, PieceBoxHeight};
    toolkit::ImageList backgrounds {PieceBoxWidth, PieceBoxHeight};
    PieceCutter cutter(masks);
    BuildOutput output {board, {pieces, backgrounds}, {}};
    BuildInput input {path, folder.File("bg.jpg"), background, grid, 900, true, false};
    input.earlierScaling = true;
    BuildPuzzle(input, cutter, random, output);
    QImage source = toolkit::DecodeUprightScaled(path, earlier.used).convertToFormat(QImage::Format_RGB32);
    MakeKeyColourSolid(source);
    testing_support::ExpectPiecesCutFrom(source, background, board, grid, masks, pieces, backgrounds);
}
