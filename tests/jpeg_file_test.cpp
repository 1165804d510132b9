#include "app/toolkit/failure.h"
#include "app/toolkit/jpeg_file.h"
#include "tests/support/temp_folder.h"
#include "tools/jpeg_writer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;
using toolkit::Failure;

namespace {

std::string FailureText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const Failure& failure) {
        return failure.what();
    }
    return "(no failure)";
}

}  // namespace

TEST(JpegFile, HeaderGivesTheSizeWithoutDecoding)
{
    TempFolder folder;
    folder.WritePicture("a.jpg", 640, 480);
    tools::JpegOptions progressive;
    progressive.progressive = true;
    tools::WriteJpeg(folder.File("p.jpg"), testing_support::GradientPicture(300, 200), progressive);

    const toolkit::JpegHeader header = toolkit::ReadJpegHeader(folder.File("a.jpg"));
    EXPECT_EQ(header.width, 640);
    EXPECT_EQ(header.height, 480);
    EXPECT_EQ(header.components, 3);
    EXPECT_FALSE(header.progressive);
    EXPECT_TRUE(toolkit::ReadJpegHeader(folder.File("p.jpg")).progressive);
}

TEST(JpegFile, DecodesColourToRgbAndGreyToGrey)
{
    TempFolder folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(qRgb(200, 30, 60));
    tools::WriteJpeg(folder.File("colour.jpg"), picture, {.quality = 100});
    tools::JpegOptions grey;
    grey.greyscale = true;
    tools::WriteJpeg(folder.File("grey.jpg"), picture, grey);

    const QImage colour = toolkit::DecodeJpeg(folder.File("colour.jpg"));
    ASSERT_EQ(colour.size(), QSize(40, 30));
    EXPECT_EQ(colour.format(), QImage::Format_RGB888);
    const QColor middle = colour.pixelColor(20, 15);
    EXPECT_NEAR(middle.red(), 200, 3);
    EXPECT_NEAR(middle.green(), 30, 3);
    EXPECT_NEAR(middle.blue(), 60, 3);

    const QImage greyPicture = toolkit::DecodeJpeg(folder.File("grey.jpg"));
    EXPECT_EQ(greyPicture.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(greyPicture.size(), QSize(40, 30));
}

TEST(JpegFile, FailuresCarryTheExactMessages)
{
    TempFolder folder;
    ScopedCurrentDir inside(folder.Path());
    folder.Write("text.jpg", "hello, I am not a picture\n");
    folder.Write("empty.jpg", "");
    folder.WritePicture("whole.jpg", 200, 100);
    const std::string whole = folder.Read("whole.jpg");
    folder.Write("cut.jpg", whole.substr(0, 2));
    folder.Write("sub/x.jpg/keep", "");

    struct Case { std::string path, message; };
    const Case cases[] = {
        {"missing.jpg", "Cannot open file \"" + folder.File("missing.jpg") + "\". No such file or directory"},
        {"./sub/../missing.jpg", "Cannot open file \"" + folder.File("missing.jpg") + "\". No such file or directory"},
        {"sub/x.jpg", "Cannot open file \"" + folder.File("sub/x.jpg") + "\". Is a directory"},
        {"", "Cannot open file \"" + folder.Path() + "/\". No such file or directory"},
        {"text.jpg", "JPEG error #" + std::to_string(JERR_NO_SOI)},
        {"empty.jpg", "JPEG error #" + std::to_string(JERR_INPUT_EMPTY)},
        {"cut.jpg", "JPEG error #" + std::to_string(JERR_NO_IMAGE)},  // data ends after the start marker
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FailureText([&] { toolkit::ReadJpegHeader(c.path); }), c.message) << c.path;
        EXPECT_EQ(FailureText([&] { toolkit::DecodeJpeg(c.path); }), c.message) << c.path;
    }
}

TEST(JpegFile, TruncatedDataDecodesWithWarningsIgnored)
{
    // libjpeg pads a picture whose data stops early and only warns: the
    // picture still decodes, as a partly grey one.
    TempFolder folder;
    folder.WritePicture("whole.jpg", 320, 240);
    const std::string whole = folder.Read("whole.jpg");
    folder.Write("half.jpg", whole.substr(0, whole.size() / 2));
    const QImage half = toolkit::DecodeJpeg(folder.File("half.jpg"));
    EXPECT_EQ(half.size(), QSize(320, 240));
}
