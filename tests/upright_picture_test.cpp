// Players' own photos: turned upright by their Exif orientation, optionally
// scaled down whole, and the chooser's preview marking what the cut uses.
#include "toolkit/area_average.h"
#include "toolkit/exif_orientation.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "chooser/preview_fit.h"
#include "chooser/preview_marking.h"
#include "puzzle/outline_templates.h"
#include "puzzle/picture_choices.h"
#include "puzzle/picture_use.h"
#include "puzzle/puzzle_build.h"
#include "tests/support/hostile_inputs.h"
#include "tests/support/temp_folder.h"
#include "tools/jpeg_writer.h"

#include <gtest/gtest.h>

#include <QTransform>
#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

const QRgb kRed = qRgb(220, 30, 30), kGreen = qRgb(30, 200, 40), kBlue = qRgb(30, 40, 210),
           kYellow = qRgb(240, 230, 40);

// The picture as a viewer shows it: a colour for each quarter, so that any
// turn or mirror the game gets wrong puts the wrong colour in a corner.
QImage Quarters(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    const int midX = size.width() / 2, midY = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, y < midY ? (x < midX ? kRed : kGreen) : (x < midX ? kBlue : kYellow));
    return picture;
}

QImage Turned(const QImage& picture, int degrees)
{
    return picture.transformed(QTransform().rotate(degrees));
}

// What a camera stores for an upright picture with this orientation tag:
// the viewer's turn undone, written with Qt's own transforms.
QImage StoredFor(const QImage& upright, int orientation)
{
    switch (orientation) {
    case 2: return upright.mirrored(true, false);
    case 3: return Turned(upright, 180);
    case 4: return upright.mirrored(false, true);
    case 5: return Turned(upright, 90).mirrored(true, false);  // the transpose
    case 6: return Turned(upright, -90);
    case 7: return Turned(upright.mirrored(true, false), 90);  // the other diagonal
    case 8: return Turned(upright, 90);
    default: return upright;
    }
}

enum class Coding { Colour, Grey, Cmyk };

std::string PictureBytes(const QImage& stored, Coding coding, const std::string& exif)
{
    TempFolder scratch;
    tools::JpegOptions options {.quality = 95};
    options.greyscale = coding == Coding::Grey;
    options.cmyk = coding == Coding::Cmyk;
    if (!tools::WriteJpeg(scratch.File("p.jpg"), stored, options))
        throw std::runtime_error("cannot write a JPEG");
    const std::string bytes = scratch.Read("p.jpg");
    return exif.empty() ? bytes : WithApp1(bytes, exif);
}

// A greyscale photo holds the grey that the writer made of each colour.
QRgb Expected(QRgb colour, Coding coding)
{
    if (coding != Coding::Grey)
        return colour;
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(colour);
    return pixel.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32).pixel(0, 0);
}

::testing::AssertionResult Near(QRgb got, QRgb wanted)
{
    const int tolerance = 14;
    if (std::abs(qRed(got) - qRed(wanted)) <= tolerance && std::abs(qGreen(got) - qGreen(wanted)) <= tolerance &&
        std::abs(qBlue(got) - qBlue(wanted)) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << QColor(got).name().toStdString() << " where "
                                         << QColor(wanted).name().toStdString() << " was wanted";
}

struct PhotoCase {
    const char* name;
    QSize upright;
    int orientation;  ///< what the stored picture needs; the tag may say otherwise
    std::string exif;
    Coding coding;
    bool wholePicture;
    puzzle::GridSize grid;
    QRgb lastPiece;    ///< the colour in the middle of the bottom-right piece
    QRect markedPart;  ///< the preview's undimmed part
};

}  // namespace

TEST(ExifOrientation, ReadsEveryOrientationInEitherByteOrder)
{
    for (bool bigEndian : {false, true}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            const std::string block = ExifBlock(orientation, bigEndian);
            EXPECT_EQ(toolkit::ExifOrientation(reinterpret_cast<const unsigned char*>(block.data()), block.size()),
                      orientation)
                << orientation << (bigEndian ? " MM" : " II");
        }
    }
}

TEST(ExifOrientation, DamagedAndForgedBlocksReadAsStored)
{
    for (const HostileFile& block : HostileExifBlocks())
        EXPECT_EQ(toolkit::ExifOrientation(reinterpret_cast<const unsigned char*>(block.bytes.data()),
                                           block.bytes.size()),
                  1)
            << block.name;
}

// Each photo is made upright by the test, stored as a camera would store it,
// and read back through the header, the chooser's preview and its marking,
// and a real build: the first piece's middle must be the picture's top-left
// colour, the last piece's the colour the cut really reaches.
TEST(UprightPhotos, GridPreviewMarkingAndCutFollowThePictureAsAViewerShowsIt)
{
    const QSize fits(600, 400);
    const std::vector<PhotoCase> cases = {
        {"as stored, no tag", fits, 1, "", Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 1", fits, 1, ExifBlock(1), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 2", fits, 2, ExifBlock(2), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 3", fits, 3, ExifBlock(3, true), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 4", fits, 4, ExifBlock(4), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 5", fits, 5, ExifBlock(5, true), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 6", fits, 6, ExifBlock(6), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 7", fits, 7, ExifBlock(7), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"orientation 8", fits, 8, ExifBlock(8, true), Coding::Colour, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"damaged tag", fits, 1, HostileExifBlocks()[3].bytes, Coding::Colour, false, {8, 6}, kYellow,
         {0, 0, 222, 148}},
        {"forged directory", fits, 1, HostileExifBlocks()[9].bytes, Coding::Colour, false, {8, 6}, kYellow,
         {0, 0, 222, 148}},
        {"greyscale turned", fits, 3, ExifBlock(3), Coding::Grey, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        {"cmyk turned", fits, 6, ExifBlock(6), Coding::Cmyk, false, {8, 6}, kYellow, {0, 0, 222, 148}},
        // Only the top-left corner of a large photo is cut, and the preview says so.
        {"overflows in width", {2000, 500}, 6, ExifBlock(6), Coding::Colour, false, {10, 8}, kBlue, {0, 0, 83, 55}},
        {"overflows in height", {500, 2000}, 8, ExifBlock(8), Coding::Colour, false, {6, 10}, kGreen,
         {0, 0, 66, 87}},
        // The largest designed pictures: less than a piece's worth is left out.
        {"800 x 600, as designed", {800, 600}, 1, "", Coding::Colour, false, {10, 10}, kYellow, {0, 0, 224, 168}},
        {"480 x 640, as designed", {480, 640}, 6, ExifBlock(6), Coding::Colour, false, {6, 10}, kYellow,
         {0, 0, 211, 282}},
        {"overflows both", {2000, 1500}, 1, "", Coding::Colour, false, {10, 10}, kRed, {0, 0, 83, 68}},
        {"portrait phone photo", {1500, 2000}, 6, ExifBlock(6), Coding::Colour, false, {10, 10}, kRed,
         {0, 0, 105, 87}},
        // The whole picture, scaled down: the last piece reaches its far corner,
        // and only the sliver by which the grid's shape differs is dimmed, at
        // both ends.
        {"whole, overflows both", {2000, 1500}, 1, "", Coding::Colour, true, {10, 9}, kYellow, {0, 2, 220, 161}},
        {"whole, portrait phone photo", {1500, 2000}, 6, ExifBlock(6), Coding::Colour, true, {6, 10}, kYellow,
         {2, 0, 206, 280}},
        {"whole, greyscale", {2000, 1500}, 8, ExifBlock(8), Coding::Grey, true, {10, 9}, kYellow, {0, 2, 220, 161}},
        {"whole, cmyk", {2000, 1500}, 3, ExifBlock(3), Coding::Cmyk, true, {10, 9}, kYellow, {0, 2, 220, 161}},
        {"whole, a picture that fits stays as it is", fits, 6, ExifBlock(6), Coding::Colour, true, {8, 6}, kYellow,
         {0, 0, 222, 148}},
    };

    TempFolder folder;
    folder.WritePicture("bg.jp_", 900, 620);
    const QImage background = toolkit::DecodeJpeg(folder.File("bg.jp_")).convertToFormat(QImage::Format_RGB32);
    const toolkit::ImageList masks = puzzle::MakeOutlineTemplates();
    puzzle::PieceCutter cutter(masks);
    for (const PhotoCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage upright = Quarters(c.upright);
        folder.Write("photo.jpg", PictureBytes(StoredFor(upright, c.orientation), c.coding, c.exif));
        const std::string path = folder.File("photo.jpg");

        const toolkit::JpegHeader header = toolkit::ReadJpegHeader(path);
        EXPECT_EQ(toolkit::UprightSize(header), c.upright);
        const puzzle::PictureUse use = puzzle::UsePicture(header, c.wholePicture);
        EXPECT_EQ(use.grid.columns, c.grid.columns);
        EXPECT_EQ(use.grid.rows, c.grid.rows);

        const toolkit::JpegPreview preview = chooser::DecodePreview(path);
        EXPECT_EQ(QSize(preview.width, preview.height), c.upright);
        const QImage& shown = preview.preview;
        EXPECT_TRUE(Near(shown.pixel(2, 2), Expected(kRed, c.coding)));
        EXPECT_TRUE(Near(shown.pixel(shown.width() - 3, shown.height() - 3), Expected(kYellow, c.coding)));

        const QRect marked = chooser::PreviewCutPart(shown.size(), use);
        EXPECT_EQ(marked, c.markedPart);
        const QImage dimmed = chooser::MarkCutPart(shown, use);
        const QPoint outside(shown.width() - 1, shown.height() - 1);
        EXPECT_EQ(dimmed.pixel(outside) == shown.pixel(outside), marked.contains(outside));
        EXPECT_EQ(dimmed.pixel(marked.topLeft()), shown.pixel(marked.topLeft()));

        puzzle::Board board;
        toolkit::ImageList pieces {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
        toolkit::ImageList backgrounds {puzzle::PieceBoxWidth, puzzle::PieceBoxHeight};
        puzzle::RandomGenerator random;
        puzzle::BuildOutput built {board, {pieces, backgrounds}, {}};
        puzzle::BuildPuzzle({path, folder.File("bg.jp_"), background, use.grid, 900, true, c.wholePicture}, cutter,
                            random, built);
        ASSERT_EQ(pieces.Count(), use.grid.columns * use.grid.rows);
        EXPECT_TRUE(Near(pieces.Entry(0).pixel(56, 48), Expected(kRed, c.coding)));
        const int last = puzzle::PieceNumber(use.grid.columns - 1, use.grid.rows - 1, use.grid.rows);
        EXPECT_TRUE(Near(pieces.Entry(last).pixel(56, 48), Expected(c.lastPiece, c.coding)));
    }
}

TEST(UprightPhotos, TopLeftAreaIsTheUprightPicturesCornerPixelForPixel)
{
    // Against a full decode turned by Qt: the same pixels, for every turn.
    TempFolder folder;
    const QImage upright = GradientPicture(150, 100);
    for (int orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        folder.Write("p.jpg", PictureBytes(StoredFor(upright, orientation), Coding::Colour, ExifBlock(orientation)));
        const QImage full = toolkit::UprightCopy(toolkit::DecodeJpeg(folder.File("p.jpg")), orientation);
        const QImage area = toolkit::DecodeUprightTopLeft(folder.File("p.jpg"), 113, 160);
        ASSERT_EQ(area.size(), QSize(113, 100));
        EXPECT_EQ(area.convertToFormat(QImage::Format_RGB32), full.copy(0, 0, 113, 100));
    }
}

TEST(WholePictureFit, KeepsTheAspectInsideTheLargestGridsArea)
{
    struct Case {
        QSize upright, fit;
    } const cases[] = {
        {{600, 400}, {600, 400}},     {{752, 621}, {752, 621}},  {{4000, 3000}, {752, 564}},
        {{3000, 4000}, {465, 621}},   {{6000, 100}, {752, 12}},  {{100, 60000}, {1, 621}},
        {{753, 621}, {752, 620}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(puzzle::WholePictureFit(c.upright), c.fit) << c.upright.width() << "x" << c.upright.height();
}

TEST(WholePictureScaling, AveragesEveryPixelDroppingNoRowOrColumn)
{
    // Stripes one pixel wide, shrunk by a step that is no whole number: a
    // scale that drops rows or columns keeps pure black and white, an area
    // average gives grey everywhere.
    const QSize source(1600, 1200), target(752, 564);
    toolkit::AreaAverager averager(source, target);
    std::vector<QRgb> row(static_cast<std::size_t>(source.width()));
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            row[static_cast<std::size_t>(x)] = (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        averager.AddRow(row.data());
    }
    const QImage& scaled = averager.Result();
    ASSERT_EQ(scaled.size(), target);
    for (int y = 0; y < target.height(); y += 7)
        for (int x = 0; x < target.width(); x += 5)
            ASSERT_TRUE(Near(scaled.pixel(x, y), qRgb(128, 128, 128))) << x << "," << y;

    // A flat picture stays exactly its colour, to the last row and column.
    toolkit::AreaAverager flat(QSize(7, 5), QSize(3, 2));
    const std::vector<QRgb> teal(7, qRgb(10, 120, 130));
    for (int y = 0; y < 5; ++y)
        flat.AddRow(teal.data());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(flat.Result().pixel(x, y), qRgb(10, 120, 130));
}

namespace {

// The exact area average of a whole decode, the quality the fit must keep.
QImage AveragedFullDecode(const std::string& path, QSize target)
{
    const QImage full = toolkit::DecodeJpeg(path).convertToFormat(QImage::Format_RGB32);
    toolkit::AreaAverager averager(full.size(), target);
    for (int y = 0; y < full.height(); ++y)
        averager.AddRow(reinterpret_cast<const QRgb*>(full.constScanLine(y)));
    return averager.Result();
}

// Light, edges, fine texture and some noise: what a shrink can get wrong.
QImage Detailed(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int texture = static_cast<int>(25 * std::sin(x * 0.3) * std::cos(y * 0.2));
            const int noise = static_cast<int>((static_cast<unsigned>(x * 7919 + y * 104729) * 2654435761u) >> 29) - 4;
            const int edge = (x / 37 + y / 53) % 3 == 0 ? 40 : 0;
            picture.setPixel(x, y, qRgb(std::clamp(60 + x * 120 / size.width() + texture + noise + edge, 0, 255),
                                        std::clamp(90 + y * 100 / size.height() - texture + noise, 0, 255),
                                        std::clamp(170 - edge + noise / 2, 0, 255)));
        }
    return picture;
}

}  // namespace

TEST(WholePictureScaling, FitStaysCloseToTheAreaAverageOfTheFullDecode)
{
    // libjpeg's own reduced decode comes first and skips most of the pixel
    // work: its scaled blocks must average the same as the full pixels do.
    // The sizes take libjpeg's 2/8 and 4/8 scales, colour and grey.
    struct Case {
        QSize size;
        bool grey;
    } const cases[] = {{{3200, 2400}, false}, {{3200, 2400}, true}, {{1600, 1200}, false}};
    for (const Case& c : cases) {
        TempFolder scratch;
        const std::string path = scratch.File("detailed.jpg");
        tools::JpegOptions options;
        options.greyscale = c.grey;
        ASSERT_TRUE(tools::WriteJpeg(path, Detailed(c.size), options));
        const QSize fit = puzzle::WholePictureFit(c.size);
        const QImage scaled = toolkit::DecodeUprightScaled(path, fit);
        const QImage exact = AveragedFullDecode(path, fit);
        ASSERT_EQ(scaled.size(), exact.size());
        double total = 0;
        int worst = 0;
        for (int y = 0; y < fit.height(); ++y)
            for (int x = 0; x < fit.width(); ++x) {
                const QRgb a = scaled.pixel(x, y), b = exact.pixel(x, y);
                for (const int d : {qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b)}) {
                    total += std::abs(d);
                    worst = std::max(worst, std::abs(d));
                }
            }
        const double mean = total / (3.0 * fit.width() * fit.height());
        // libjpeg's reduced blocks are filtered a little differently from a
        // box: about one level on average, a dozen at hard edges. Rows or
        // columns dropped on the way cost two to three on average and fifty
        // at edges.
        EXPECT_LT(mean, 1.5) << c.size.width() << (c.grey ? " grey" : " colour");
        EXPECT_LE(worst, 24) << c.size.width() << (c.grey ? " grey" : " colour");
    }
}

TEST(PictureChoices, OnlyOurOwnUndamagedFileCountsAndAnythingElseGivesTheDefault)
{
    using puzzle::ParsePictureChoices;
    struct Case {
        std::string text;
        bool whole;
    } const cases[] = {
        {"quiltara-choices 1\r\nwhole-picture yes\r\n", true},
        {"quiltara-choices 1\nwhole-picture yes", true},
        {"quiltara-choices 1\r\nsomething-newer 3\r\nwhole-picture yes\r\n", true},
        {"quiltara-choices 1\r\nwhole-picture no\r\n", false},
        {"\xEF\xBB\xBFquiltara-choices 1\r\nwhole-picture yes\r\n", true},  // an editor's byte-order mark
        {"\xEF\xBB\xBF\xEF\xBB\xBFquiltara-choices 1\r\nwhole-picture yes\r\n", false},
        {"", false},
        {"whole-picture yes\r\n", false},
        {"quiltara-choices 2\r\nwhole-picture yes\r\n", false},
        {"quiltara-choices 1\r\nwhole-picture maybe\r\n", false},
        {"quiltara-choices 1\r\nwhole-picture yes\r\nwhole-picture \xFF\r\n", false},
        {std::string("quiltara-choices 1\r\nwhole-picture yes\0\r\n", 40), false},
        {"quiltara-choices 1\r\nwhole-picture yes\r\n" + std::string(puzzle::kLongestChoicesFile, '\n'), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParsePictureChoices(c.text).wholePicture, c.whole) << c.text.substr(0, 60);

    // What the writer writes, the reader reads; a file that is no plain file
    // or cannot be read is the default, never an error.
    TempFolder folder;
    puzzle::PictureChoices choices;
    choices.wholePicture = true;
    puzzle::WritePictureChoices(choices, folder.File("choices.dat"));
    EXPECT_TRUE(puzzle::ReadPictureChoices(folder.File("choices.dat")).wholePicture);
    choices.wholePicture = false;
    puzzle::WritePictureChoices(choices, folder.File("choices.dat"));
    EXPECT_FALSE(puzzle::ReadPictureChoices(folder.File("choices.dat")).wholePicture);
    EXPECT_FALSE(puzzle::ReadPictureChoices(folder.File("missing.dat")).wholePicture);
    EXPECT_FALSE(puzzle::ReadPictureChoices(folder.Path()).wholePicture);
    EXPECT_FALSE(puzzle::ReadPictureChoices("/dev/zero").wholePicture);
}
