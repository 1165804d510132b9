/*
 * Checks the arithmetic and the decoding behind the chooser's preview without opening a window.
 * Rounding, fit, file endings and sampling are compared with tables of worked values. The decoder,
 * which reduces a picture row by row, is held against a simpler route to the same result: decode
 * the whole file, then stretch it. Damaged files must fail, or partly decode, just as they do in
 * the full decode, and a forged size must not cost the memory it claims.
 */
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/nearest_stretch.h"
#include "chooser/picture_names.h"
#include "chooser/preview_fit.h"
#include "tests/support/temp_folder.h"
#include "tools/jpeg_writer.h"

#include "tests/support/failure_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <jpeglib.h>
#include <jerror.h>

using testing_support::FailureText;
using testing_support::GradientPicture;
using testing_support::TempFolder;

namespace {

/// The file with its frame header claiming another size.
std::string WithDeclaredSize(std::string bytes, int width, int height)
{
    // Looks for the baseline frame marker, then the progressive one, and returns an empty string
    // if there is neither. After the marker come two length bytes and one for the precision, so
    // the height is at offsets 5 and 6 and the width at 7 and 8, high byte first: 65500 is stored
    // as FF DC.
    std::size_t frame = bytes.find("\xFF\xC0");
    if (frame == std::string::npos)
        frame = bytes.find("\xFF\xC2");
    if (frame == std::string::npos)
        return {};
    bytes[frame + 5] = static_cast<char>(height >> 8);
    bytes[frame + 6] = static_cast<char>(height & 0xFF);
    bytes[frame + 7] = static_cast<char>(width >> 8);
    bytes[frame + 8] = static_cast<char>(width & 0xFF);
    return bytes;
}

}  // namespace

TEST(ChooserPreview, HalvesAndPercentagesRoundToEven)
{
    struct Case { std::int64_t numerator, denominator, rounded; };
    // Only exact halves go to the even neighbour: 218.5 gives 218 but 219.5 gives 220, and -25.5
    // and -26.5 both give -26. Next to a half, 222.49 and 222.51 round to the nearest as usual.
    const Case cases[] = {
        {437, 2, 218}, {439, 2, 220}, {25, 2, 12}, {27, 2, 14}, {-50, 2, -25}, {-51, 2, -26},
        {-53, 2, -26}, {-1, 2, 0}, {22250, 100, 222}, {22350, 100, 224}, {22249, 100, 222},
        {22251, 100, 223}, {1, 100, 0}, {50, 100, 0}, {150, 100, 2}, {51, 100, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooser::RoundHalfToEven(c.numerator, c.denominator), c.rounded)
            << c.numerator << " / " << c.denominator;
}

TEST(ChooserPreview, FitIsTheLargestPercentThatFitsAndNeverEnlarges)
{
    struct Case { int width, height, percent, previewWidth, previewHeight, left; };
    // The limit is 225 x 285. For 640 x 480, 225 / 640 allows 35 whole percent, giving 224 x 168.
    // The percentage never falls below 1, so 30000 x 100 stays wider than the limit at 300 x 1,
    // and 65500 x 10 gets a height of 0. The left values agree with 443 + (250 - width) / 2, the
    // half rounded to even: width 225 gives 12 and so 455, width 223 gives 14 and so 457.
    const Case cases[] = {
        {640, 480, 35, 224, 168, 456},   {480, 640, 44, 211, 282, 463},   {225, 285, 100, 225, 285, 455},
        {225, 286, 99, 223, 283, 457},   {230, 300, 95, 218, 285, 459},   {445, 100, 50, 222, 50, 457},
        {800, 600, 28, 224, 168, 456},   {200, 150, 100, 200, 150, 468},  {30000, 100, 1, 300, 1, 418},
        {1, 1, 100, 1, 1, 567},          {65500, 65500, 1, 655, 655, 241}, {65500, 10, 1, 655, 0, 241},
        {226, 10, 99, 224, 10, 456},     {10, 286, 99, 10, 283, 563},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const chooser::PreviewFit fit = chooser::FitPreview(c.width, c.height);
        EXPECT_EQ(fit.percent, c.percent);
        EXPECT_EQ(fit.width, c.previewWidth);
        EXPECT_EQ(fit.height, c.previewHeight);
        EXPECT_EQ(chooser::CentredInPreviewPart(fit.width), c.left);
    }
}

TEST(ChooserPreview, PictureEndingsInAnyLetterCaseArePictures)
{
    struct Case { const char* name; bool picture; };
    // Only the end of the file name counts: a dot is required, a trailing space spoils the match,
    // and a folder called pics.jpg does not make its readme a picture.
    const Case cases[] = {
        {"photo.jpg", true},      {"photo.jpeg", true},    {"/a/b.c/x.tar.jpg", true}, {".jpg", true},
        {"photo.JPG", true},      {"photo.Jpeg", true},    {"photo.jpg.txt", false},   {"photo.jpe", true},
        {"jpg", false},           {"photojpg", false},     {"photo.jpg ", false},      {"", false},
        {"/pics.jpg/readme", false},
        {"shot.png", true},       {"shot.Png", true},      {"a.WEBP", true},           {"a.bmp", true},
        {"a.tif", true},          {"a.TIFF", true},        {"a.gif", true},            {"a.svg", false},
        {"a.png.txt", false},     {"apng", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooser::HasPictureSuffix(QString::fromUtf8(c.name)), c.picture) << '"' << c.name << '"';
}

TEST(ChooserPreview, StretchSamplesWithoutBlending)
{
    // The index is position * source / target, rounded down: 2 * 10 / 3 gives 6. As the position
    // stays below the target size, the result stays inside the source.
    EXPECT_EQ(toolkit::SampledIndex(0, 3, 10), 0);
    EXPECT_EQ(toolkit::SampledIndex(1, 3, 10), 3);
    EXPECT_EQ(toolkit::SampledIndex(2, 3, 10), 6);
    EXPECT_EQ(toolkit::SampledIndex(299, 300, 30000), 29900);
    EXPECT_EQ(toolkit::SampledIndex(654, 655, 65500), 65400);

    // Columns of distinct colours: every target pixel is one source pixel.
    QImage stripes(7, 2, QImage::Format_RGB32);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 2; ++y)
            stripes.setPixel(x, y, qRgb(x * 30, y * 100, 7));
    // Seven columns onto three take columns 0, 2 and 4, whose reds are 0, 60 and 120; blended
    // neighbours would give values in between.
    const QImage stretched = toolkit::StretchNearest(stripes, {3, 1});
    ASSERT_EQ(stretched.size(), QSize(3, 1));
    EXPECT_EQ(stretched.pixel(0, 0), qRgb(0, 0, 7));
    EXPECT_EQ(stretched.pixel(1, 0), qRgb(60, 0, 7));
    EXPECT_EQ(stretched.pixel(2, 0), qRgb(120, 0, 7));
    EXPECT_EQ(toolkit::StretchNearest(stripes, {7, 2}), stripes);
    EXPECT_TRUE(toolkit::StretchNearest(stripes, {7, 0}).isNull());
}

TEST(ChooserPreview, RowByRowDecodeGivesTheStretchOfTheFullDecode)
{
    TempFolder folder;
    struct Case { const char* name; int width, height; tools::JpegOptions options; };
    const Case cases[] = {
        {"baseline.jpg", 641, 479, {}},
        {"tall.jpg", 480, 640, {}},
        {"fits.jpg", 200, 150, {}},
        {"odd.jpg", 227, 289, {.quality = 75}},
        {"progressive.jpg", 1003, 777, {.progressive = true}},
        {"grey.jpg", 333, 901, {.greyscale = true}},
        {"arithmetic.jpg", 700, 500, {.arithmetic = true}},
        {"restarts.jpg", 900, 301, {.restartInterval = 2}},
        {"cmyk.jpg", 460, 350, {.cmyk = true}},
        {"wide.jpg", 30000, 100, {}},
        {"strip.jpg", 3001, 17, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(tools::WriteJpeg(folder.File(c.name), GradientPicture(c.width, c.height), c.options));
        const toolkit::JpegPreview decoded = chooser::DecodePreview(folder.File(c.name));
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
        const chooser::PreviewFit fit = chooser::FitPreview(c.width, c.height);
        ASSERT_EQ(decoded.preview.size(), QSize(fit.width, fit.height));
        EXPECT_EQ(decoded.preview.format(), QImage::Format_RGB32);
        // The full decode serves as the reference, so a row skipped or shifted by the row-by-row
        // route shows as a difference in the picture.
        const QImage expected = toolkit::StretchNearest(toolkit::DecodeJpeg(folder.File(c.name)), decoded.preview.size());
        EXPECT_EQ(decoded.preview, expected);
    }
}

TEST(ChooserPreview, TruncatedPictureDecodesAsTheFullDecodeDoes)
{
    TempFolder folder;
    folder.WritePicture("whole.jpg", 900, 700);
    const std::string whole = folder.Read("whole.jpg");
    // libjpeg treats data that ends early as a warning and fills in the rest, so both routes yield
    // a picture, and they must fill it alike.
    folder.Write("part.jpg", whole.substr(0, whole.size() / 3));
    const toolkit::JpegPreview decoded = chooser::DecodePreview(folder.File("part.jpg"));
    EXPECT_EQ(decoded.preview,
              toolkit::StretchNearest(toolkit::DecodeJpeg(folder.File("part.jpg")), decoded.preview.size()));
}

TEST(ChooserPreview, FailuresCarryTheMessagesOfTheFullDecode)
{
    TempFolder folder;
    folder.Write("text.jpg", "hello, I am not a picture\n");
    folder.Write("empty.jpg", "");
    // Writing a file below it makes dir.jpg a folder, which has a picture's name but cannot be
    // read as one.
    folder.Write("dir.jpg/keep", "");
    folder.WritePicture("whole.jpg", 200, 100);
    const std::string whole = folder.Read("whole.jpg");
    folder.Write("cut.jpg", whole.substr(0, 2));
    for (const char* name : {"missing.jpg", "dir.jpg", "text.jpg", "empty.jpg", "cut.jpg"}) {
        const std::string path = folder.File(name);
        const std::string expected = FailureText([&] { toolkit::DecodeJpeg(path); });
        // Guards the comparison below: if the full decode did not fail, two equal texts would
        // prove nothing.
        ASSERT_NE(expected, "(no failure)") << name;
        EXPECT_EQ(FailureText([&] { chooser::DecodePreview(path); }), expected) << name;
    }
    EXPECT_EQ(FailureText([&] { chooser::DecodePreview(folder.File("text.jpg")); }),
              "JPEG error #" + std::to_string(JERR_NO_SOI));
}

TEST(ChooserPreview, ForgedHugeSizeNeverAllocatesForTheWholePicture)
{
    // Headers claiming 65500 x 65500 (4 gigapixels) over a few hundred bytes of data.
    TempFolder folder;
    folder.WritePicture("small.jpg", 64, 64);
    tools::WriteJpeg(folder.File("small-p.jpg"), GradientPicture(64, 64), {.progressive = true});
    // At three bytes a pixel, 65500 x 65500 would take about 12.9 GB, while the preview at 1
    // percent is only 655 x 655.
    folder.Write("huge.jpg", WithDeclaredSize(folder.Read("small.jpg"), 65500, 65500));
    folder.Write("huge-p.jpg", WithDeclaredSize(folder.Read("small-p.jpg"), 65500, 65500));

    // Baseline data streams through one row at a time: the preview comes out.
    const toolkit::JpegPreview baseline = chooser::DecodePreview(folder.File("huge.jpg"));
    EXPECT_EQ(baseline.width, 65500);
    EXPECT_EQ(baseline.preview.size(), QSize(655, 655));
    // A progressive picture needs all its coefficients at once: refused, as
    // the full decode refuses it, before libjpeg sets up its buffers.
    EXPECT_EQ(FailureText([&] { chooser::DecodePreview(folder.File("huge-p.jpg")); }),
              "JPEG error #" + std::to_string(JERR_IMAGE_TOO_BIG));
}
