/*
 * Runs one picture file through the toolkit's decodes and compares each result with a reference
 * picture or an expected refusal. Pictures are compared by Same, pixel by pixel, and shrunk ones
 * against Averaged, which feeds the reference through the toolkit's own averager. Damaged files
 * take either path, depending on whether Qt's decode of them came out null.
 */
#include "tests/support/row_decodes.h"

#include "tests/support/failure_text.h"
#include "tests/support/resource_probe.h"
#include "toolkit/area_average.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "toolkit/nearest_stretch.h"
#include "toolkit/picture_reader.h"

namespace testing_support {

testing::AssertionResult Same(const QImage& actual, const QImage& expected)
{
    // Size and format are settled first, so that the loops below read both pictures within their
    // bounds.
    if (actual.size() != expected.size() || actual.format() != expected.format())
        return testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " format "
                                           << actual.format() << ", expected " << expected.width() << "x"
                                           << expected.height() << " format " << expected.format();
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return testing::AssertionFailure() << "at " << x << "," << y << ": " << std::hex << actual.pixel(x, y)
                                                   << ", expected " << expected.pixel(x, y);
    return testing::AssertionSuccess();
}

QImage Averaged(const QImage& picture, QSize size)
{
    toolkit::AreaAverager averager(picture.size(), size);
    // Rows go in from top to bottom. The cast reads each as QRgb, so the picture must have 32-bit
    // pixels.
    for (int y = 0; y < picture.height(); ++y)
        averager.AddRow(reinterpret_cast<const QRgb*>(picture.constScanLine(y)));
    return averager.Result();
}

void ExpectEveryDecodeGives(const std::string& path, const std::string& format, const QImage& expected,
                            toolkit::PreviewSizeRule sizeFor)
{
    EXPECT_EQ(toolkit::UprightSize(toolkit::ReadJpegHeader(path)), expected.size());
    // An area larger than the picture is cut to it: asking for 5000 x 5000 must give the 256 x 256
    // there are.
    EXPECT_TRUE(Same(toolkit::DecodeUprightTopLeft(path, 5000, 5000), expected));
    EXPECT_TRUE(Same(toolkit::DecodeUprightTopLeft(path, 100, 70), expected.copy(0, 0, 100, 70)));
    // Rows 200 to 255 are all that remain below the top edge of this area, so 56 of the 70 asked
    // for come back.
    EXPECT_TRUE(
        Same(toolkit::DecodeOtherArea(path, format, QRect(30, 200, 100, 70)), expected.copy(30, 200, 100, 56)));
    toolkit::JpegAreaReader reader(path, 130, 300);
    // Here too the band of 300 rows ends with the picture, at 256.
    EXPECT_TRUE(Same(reader.Band(0, 300), expected.copy(0, 0, 130, 256)));
    const toolkit::JpegPreview preview = toolkit::DecodeUprightPreview(path, sizeFor);
    EXPECT_EQ(QSize(preview.width, preview.height), expected.size());
    EXPECT_TRUE(Same(preview.preview, toolkit::StretchNearest(expected, sizeFor(256, 256))));
    EXPECT_TRUE(Same(toolkit::DecodeUprightScaled(path, {100, 37}), Averaged(expected, {100, 37})));
}

void ExpectEveryDecodeRefuses(const std::string& path, const std::string& text, toolkit::PreviewSizeRule sizeFor)
{
    // Started before the first decode, so that the 20 MB bound covers all three together.
    ResourceProbe probe;
    EXPECT_EQ(FailureText([&] { toolkit::DecodeUprightTopLeft(path, 100, 100); }), text);
    EXPECT_EQ(FailureText([&] { toolkit::DecodeUprightScaled(path, {100, 100}); }), text);
    EXPECT_EQ(FailureText([&] { toolkit::DecodeUprightPreview(path, sizeFor); }), text);
    if (probe.Valid()) {
        EXPECT_LT(probe.PeakGrowthMegabytes(), 20);
    }
}

bool ExpectRefusedExactlyWhenQtRefused(const std::string& path, const QImage& qtDecode,
                                       toolkit::PreviewSizeRule sizeFor)
{
    if (qtDecode.isNull()) {
        ExpectEveryDecodeRefuses(path, toolkit::UnreadablePictureText(path), sizeFor);
        return true;
    }
    QImage decoded;
    EXPECT_EQ(FailureText([&] { decoded = toolkit::DecodeUprightTopLeft(path, 50, 50); }), "(no failure)");
    // The 50 x 50 corner is compared with Qt's whole picture, so this holds only for pictures no
    // larger than 50 x 50.
    EXPECT_TRUE(Same(decoded, qtDecode));
    return false;
}

}  // namespace testing_support
