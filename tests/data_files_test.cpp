// The build lays out the pictures the game reads at run time; these tests
// read them back from the ready-to-run folder with the game's own decoder.
#include "puzzle/board.h"
#include "puzzle/geometry.h"
#include "toolkit/jpeg_file.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string RunFile(const std::string& name)
{
    return std::string(QUILTARA_RUN_DIR) + "/" + name;
}

struct PictureCase {
    const char* file;
    int width;
    int height;
};

// Grids (columns = (w - 10) / 71, rows = (h - 10) / 59, at most 10) from 2 x 2,
// which the chooser refuses, up to 10 x 10, with a portrait and a ".jpeg".
const PictureCase kPictures[] = {
    {"puzzle/washington.jpg", 640, 480},  // 8 x 7, the default picture
    {"puzzle/ladybird.jpg", 200, 150},    // 2 x 2
    {"puzzle/balloons.jpg", 240, 200},    // 3 x 3
    {"puzzle/harbour.jpeg", 360, 300},    // 4 x 4
    {"puzzle/quilt.jpg", 400, 320},       // 5 x 5
    {"puzzle/tulips.jpg", 500, 400},      // 6 x 6
    {"puzzle/lighthouse.jpg", 480, 640},  // 6 x 10
    {"puzzle/reef.jpg", 800, 600},        // 10 x 10
};

bool HasPureWhite(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((row[x] & 0xffffff) == 0xffffff)
                return true;
    }
    return false;
}

TEST(DataFiles, BackgroundCoversTheLargestWindow)
{
    const QImage background = toolkit::DecodeJpeg(RunFile("bg.jp_"));
    EXPECT_GE(background.width(), 895);
    EXPECT_GE(background.height(), 600);
}

TEST(DataFiles, PuzzlePicturesDecodeAtTheirSizesWithoutSeeThroughPixels)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        const QImage picture = toolkit::DecodeJpeg(RunFile(c.file));
        EXPECT_EQ(picture.size(), QSize(c.width, c.height));
        EXPECT_FALSE(HasPureWhite(picture));
    }
}

TEST(DataFiles, PuzzlePicturesReachAsFarAsTheirPiecesOutlines)
{
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        const puzzle::GridSize grid = puzzle::GridFromPictureSize(c.width, c.height);
        // The last column's and row's outlines, inside boxes at (71c, 58r):
        // any picture short of them leaves white bands in the solved puzzle.
        EXPECT_GE(c.width, puzzle::CutPitchX * (grid.columns - 1) + puzzle::CoreRight + 1);
        EXPECT_GE(c.height, puzzle::CutPitchY * (grid.rows - 1) + puzzle::CoreBottom + 1);
    }
}

TEST(DataFiles, SettingsAndSelfContainedHelpPagesAreInstalled)
{
    EXPECT_TRUE(QFileInfo(QString::fromStdString(RunFile("settings.dat"))).isFile());
    // The English page and, a folder deeper, each translation of it.
    for (const char* name : {"HELP/help.htm", "HELP/de/help.htm", "HELP/fr/help.htm", "HELP/es/help.htm",
                             "HELP/it/help.htm", "HELP/nl/help.htm", "HELP/pl/help.htm", "HELP/pt_BR/help.htm",
                             "HELP/ru/help.htm", "HELP/ja/help.htm"}) {
        SCOPED_TRACE(name);
        QFile help(QString::fromStdString(RunFile(name)));
        ASSERT_TRUE(help.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(help.readAll()).toLower();
        // The page is opened from disk, perhaps offline: nothing may be fetched.
        for (const char* fetch : {"src=", "href=", "url(", "@import"})
            EXPECT_FALSE(page.contains(QLatin1String(fetch))) << fetch;
    }
}

}  // namespace
