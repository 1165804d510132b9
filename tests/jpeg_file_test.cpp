/*
 * Writes JPEG files into a temporary folder, reads them back through the toolkit and checks sizes,
 * formats, pixels and failures. The checks build on each other: a full decode is the reference for
 * DecodeJpegTopLeft, which in turn is the reference for the bands of JpegAreaReader. Colours that
 * went through lossy compression are compared within a tolerance, while two decodes of the same
 * file must match exactly. Damaged input is made by cutting or patching the bytes of a valid file.
 */
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "tests/support/temp_folder.h"
#include "tools/jpeg_writer.h"

#include "tests/support/failure_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>
#include <jpeglib.h>
#include <jerror.h>

using testing_support::FailureText;
using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;
using toolkit::Failure;

TEST(JpegFile, HeaderGivesTheSizeWithoutDecoding)
{
    TempFolder folder;
    folder.WritePicture("a.jpg", 640, 480);
    tools::JpegOptions progressive;
    progressive.progressive = true;
    tools::WriteJpeg(folder.File("p.jpg"), testing_support::GradientPicture(300, 200), progressive);

    // Width and height differ, so swapped values would be noticed. The second file differs in
    // kind, not just in size, to show that the progressive flag is read from the file.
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
    // A flat picture at quality 100 keeps the loss down to rounding, which the tolerance of 3
    // below allows for.
    tools::WriteJpeg(folder.File("colour.jpg"), picture, {.quality = 100});
    tools::JpegOptions grey;
    grey.greyscale = true;
    // The source is the same coloured picture, so the grey result further down comes from how the
    // file was written.
    tools::WriteJpeg(folder.File("grey.jpg"), picture, grey);

    const QImage colour = toolkit::DecodeJpeg(folder.File("colour.jpg"));
    ASSERT_EQ(colour.size(), QSize(40, 30));
    EXPECT_EQ(colour.format(), QImage::Format_RGB32);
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
    // Lets the cases below use relative names while the messages must still show full paths. It is
    // declared after the folder and so is destroyed before it.
    ScopedCurrentDir inside(folder.Path());
    folder.Write("text.jpg", "hello, I am not a picture\n");
    folder.Write("empty.jpg", "");
    folder.WritePicture("whole.jpg", 200, 100);
    const std::string whole = folder.Read("whole.jpg");
    // Two bytes are just the start marker, enough to get past the JERR_NO_SOI check but with no
    // picture behind it.
    folder.Write("cut.jpg", whole.substr(0, 2));
    // Writing a file below it makes sub/x.jpg a directory, which has a picture's name but cannot
    // be read as one. It also creates the sub folder that the "./sub/../" case goes through.
    folder.Write("sub/x.jpg/keep", "");

    struct Case { std::string path, message; };
    // The expected paths are absolute and tidied: "./sub/../missing.jpg" is reported just like
    // "missing.jpg", and an empty name as the folder with a slash. The error numbers come from
    // jerror.h because their values depend on the libjpeg in use.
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
        // Reading the header and decoding have to fail with the same text, so a caller sees one
        // message whichever it tries first.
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
    // The cut has to fall behind the headers, inside the compressed data. Cut earlier, the file
    // would fail instead of giving a picture.
    folder.Write("half.jpg", whole.substr(0, whole.size() / 2));
    const QImage half = toolkit::DecodeJpeg(folder.File("half.jpg"));
    // Just the size is checked, as the content of the missing part is libjpeg's choice.
    EXPECT_EQ(half.size(), QSize(320, 240));
}

TEST(JpegFile, TopLeftAreaIsPixelForPixelTheFullDecode)
{
    TempFolder folder;
    tools::JpegOptions progressive;
    progressive.progressive = true;
    // Neither 1003 nor 777 is a multiple of 8, so the last blocks at the right and bottom edges
    // are partly filled.
    tools::WriteJpeg(folder.File("baseline.jpg"), testing_support::GradientPicture(1003, 777));
    tools::WriteJpeg(folder.File("progressive.jpg"), testing_support::GradientPicture(1003, 777), progressive);
    struct Case { const char* file; int width, height; QSize size; };
    // An area larger than the picture is cut down to it, each side on its own: 5000 x 10 gives
    // 1003 x 10, and 2000 x 2000 gives the whole 1003 x 777.
    const Case cases[] = {
        {"baseline.jpg", 752, 621, {752, 621}},  {"baseline.jpg", 113, 99, {113, 99}},
        {"baseline.jpg", 1, 1, {1, 1}},          {"baseline.jpg", 5000, 10, {1003, 10}},
        {"progressive.jpg", 331, 600, {331, 600}}, {"baseline.jpg", 2000, 2000, {1003, 777}},
    };
    for (const Case& c : cases) {
        const QImage full = toolkit::DecodeJpeg(folder.File(c.file));
        const QImage area = toolkit::DecodeJpegTopLeft(folder.File(c.file), c.width, c.height);
        ASSERT_EQ(area.size(), c.size) << c.file << " " << c.width << "x" << c.height;
        // No tolerance here: pixels at the area's right and bottom edges must come out as they do
        // when their neighbours beyond the edge are decoded too.
        EXPECT_EQ(area, full.copy(0, 0, c.size.width(), c.size.height())) << c.file << " " << c.width;
    }
    // An area without width is not an error but gives a null picture.
    EXPECT_TRUE(toolkit::DecodeJpegTopLeft(folder.File("baseline.jpg"), 0, 50).isNull());
}

// Bands read from the top down hold exactly the area's rows, however they
// overlap, leave gaps, grow or run past the bottom.
TEST(JpegFile, AreaReadInBandsIsTheAreaRowForRow)
{
    TempFolder folder;
    tools::JpegOptions grey;
    grey.greyscale = true;
    tools::JpegOptions cmyk;
    cmyk.cmyk = true;
    const QImage gradient = testing_support::GradientPicture(403, 331);
    tools::WriteJpeg(folder.File("colour.jpg"), gradient);
    tools::WriteJpeg(folder.File("grey.jpg"), gradient, grey);
    tools::WriteJpeg(folder.File("cmyk.jpg"), gradient, cmyk);
    struct Band { int top, rows; };
    struct Case { const char* file; QSize area; std::vector<Band> bands; };
    // Tops never go back within a case. In the first, bands of 99 rows start 58 apart and so share
    // 41 rows. In the second, rows 10 to 49 are skipped, then the band at 55 repeats rows 55 to 59
    // and is larger than those before it.
    const Case cases[] = {
        {"colour.jpg", {300, 250}, {{0, 99}, {58, 99}, {116, 99}, {174, 99}, {232, 99}}},  // a cut's rows
        {"colour.jpg", {403, 331}, {{0, 10}, {50, 10}, {55, 40}, {300, 99}}},              // gaps, growth, the end
        {"grey.jpg", {113, 331}, {{0, 99}, {58, 99}, {290, 99}}},
        {"cmyk.jpg", {200, 120}, {{0, 64}, {32, 64}, {64, 64}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage area = toolkit::DecodeJpegTopLeft(folder.File(c.file), c.area.width(), c.area.height());
        toolkit::JpegAreaReader reader(folder.File(c.file), c.area.width(), c.area.height());
        for (const Band& b : c.bands) {
            const QImage band = reader.Band(b.top, b.rows);
            // A band that runs past the bottom is shortened, not padded: with an area of 250 rows,
            // the band at 232 has 18 rows instead of 99. The areas lie within the 403 x 331
            // picture, so their size needs no further limit here.
            const int rows = std::min(b.rows, c.area.height() - b.top);
            EXPECT_EQ(band, area.copy(0, b.top, c.area.width(), rows)) << "rows from " << b.top;
        }
        EXPECT_TRUE(reader.Band(c.area.height(), 10).isNull()) << "nothing below the area";
    }
    // A missing file is reported by the constructor, before any band is asked for.
    EXPECT_THROW(toolkit::JpegAreaReader(folder.File("missing.jpg"), 10, 10), toolkit::Failure);
}

TEST(JpegFile, CmykPicturesComeOutAsRgb)
{
    TempFolder folder;
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(qRgb(30, 160, 220));
    tools::JpegOptions cmyk;
    cmyk.cmyk = true;
    cmyk.quality = 100;
    ASSERT_TRUE(tools::WriteJpeg(folder.File("cmyk.jpg"), picture, cmyk));
    // The header reports the four components stored in the file, although the decoded picture is
    // RGB.
    EXPECT_EQ(toolkit::ReadJpegHeader(folder.File("cmyk.jpg")).components, 4);
    const QImage decoded = toolkit::DecodeJpeg(folder.File("cmyk.jpg"));
    ASSERT_EQ(decoded.format(), QImage::Format_RGB32);
    const QColor middle = decoded.pixelColor(24, 16);
    // The colour has been to CMYK and back as well as through the compression, and a difference of
    // 4 is accepted.
    EXPECT_NEAR(middle.red(), 30, 4);
    EXPECT_NEAR(middle.green(), 160, 4);
    EXPECT_NEAR(middle.blue(), 220, 4);
}

TEST(JpegFile, HugeDeclaredPictureIsRefusedBeforeAllocating)
{
    // A small file whose header claims 60000 x 60000: a full decode would
    // need 10 GB. The area the cutter reads is still decoded.
    TempFolder folder;
    folder.WritePicture("small.jpg", 64, 64);
    std::string bytes = folder.Read("small.jpg");
    // FF C0 marks the frame header of a baseline file. After the marker come two bytes of length
    // and one of precision, so the height is at offset 5 and the width at offset 7, high byte
    // first: 0xEA60 = 234 * 256 + 96 = 60000.
    const std::size_t frame = bytes.find("\xFF\xC0");
    // Must stop the test here: npos + 5 wraps round to 4, and the patch would overwrite the start
    // of the file.
    ASSERT_NE(frame, std::string::npos);
    bytes[frame + 5] = static_cast<char>(0xEA);  // height 60000
    bytes[frame + 6] = static_cast<char>(0x60);
    bytes[frame + 7] = static_cast<char>(0xEA);  // width 60000
    bytes[frame + 8] = static_cast<char>(0x60);
    folder.Write("huge.jpg", bytes);
    // 60000 is below libjpeg's own limit of 65500 a side, so the header alone still reads without
    // an error.
    EXPECT_EQ(toolkit::ReadJpegHeader(folder.File("huge.jpg")).width, 60000);
    EXPECT_EQ(FailureText([&] { toolkit::DecodeJpeg(folder.File("huge.jpg")); }),
              "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG));
    // The data describes just a 64 x 64 picture and ends early, yet the area has its full size, as
    // with a truncated file.
    EXPECT_EQ(toolkit::DecodeJpegTopLeft(folder.File("huge.jpg"), 752, 621).size(), QSize(752, 621));
}
