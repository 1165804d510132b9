// WebP pictures through libwebp: the same pixels as Qt's reader gives for an
// area, averaging's for a shrunk picture and the preview (within rounding
// where libwebp shrinks a large one), see-through parts over white, an
// animation's first frame, and a large photo's corner read without the rest.
#include "toolkit/area_average.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "toolkit/nearest_stretch.h"
#include "toolkit/picture_reader.h"
#include "chooser/preview_fit.h"
#include "tests/support/hostile_formats.h"
#include "tests/support/resource_probe.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include <webp/encode.h>
#include <webp/mux.h>

using namespace testing_support;

namespace {

QImage Averaged(const QImage& picture, QSize size)
{
    toolkit::AreaAverager averager(picture.size(), size);
    for (int y = 0; y < picture.height(); ++y)
        averager.AddRow(reinterpret_cast<const QRgb*>(picture.constScanLine(y)));
    return averager.Result();
}

// The largest difference of a colour channel; a different size is as far
// apart as can be.
int MaxDifference(const QImage& got, const QImage& wanted)
{
    if (got.size() != wanted.size() || got.isNull())
        return 256;
    int most = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y), b = wanted.pixel(x, y);
            most = std::max({most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                             std::abs(qBlue(a) - qBlue(b))});
        }
    return most;
}

std::string Written(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "webp");
    writer.setQuality(quality);
    writer.write(picture);
    return bytes.toStdString();
}

// What Qt's reader makes of the file, laid over white as every see-through
// picture is.
QImage ReadByQt(const std::string& bytes)
{
    QImage picture = QImage::fromData(QByteArray::fromStdString(bytes), "webp").convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            const int alpha = qAlpha(p);
            const auto blend = [alpha](int c) { return (c * alpha + 255 * (255 - alpha) + 127) / 255; };
            picture.setPixel(x, y, qRgb(blend(qRed(p)), blend(qGreen(p)), blend(qBlue(p))));
        }
    picture.convertTo(QImage::Format_RGB32);
    // Bare pixels: a colour profile that Qt could not use still tells images apart.
    return QImage(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(), picture.format())
        .copy();
}

// A photo's smooth shades, with a see-through band down the left when asked.
QImage SmoothPicture(int width, int height, bool seeThrough)
{
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgba(40 + 180 * x / width, 60 + 150 * y / height, 200 - 120 * (x + y) / (width + height),
                           seeThrough && x < width / 5 ? 255 * x / (width / 5) : 255);
    }
    return picture;
}

// `picture` made see-through down its left: clear, then half, then a ramp.
QImage SeeThroughLeft(QImage picture)
{
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < 150; ++x)
            picture.setPixel(x, y, qRgba(200, 100, 0, x < 50 ? 0 : x < 100 ? 128 : (x - 100) * 5));
    return picture;
}

// The file with a colour profile of `bytes` bytes between its extended
// header and its picture, past what a header read takes.
std::string WithLongProfile(const std::string& webp, std::size_t bytes)
{
    const WebPData in {reinterpret_cast<const std::uint8_t*>(webp.data()), webp.size()};
    WebPMux* mux = WebPMuxCreate(&in, 1);
    const std::string profile(bytes, '\x5a');
    const WebPData chunk {reinterpret_cast<const std::uint8_t*>(profile.data()), profile.size()};
    WebPData out;
    WebPDataInit(&out);
    std::string result;
    if (mux && WebPMuxSetChunk(mux, "ICCP", &chunk, 1) == WEBP_MUX_OK && WebPMuxAssemble(mux, &out) == WEBP_MUX_OK)
        result.assign(reinterpret_cast<const char*>(out.bytes), out.size);
    WebPDataClear(&out);
    WebPMuxDelete(mux);
    return result;
}

struct Case {
    const char* name;
    std::string bytes;
    bool shrunkByLibwebp;  ///< else decoded whole, shrunk by averaging and previewed by the nearest stretch
    int shrinkTolerance;   ///< against averaging Qt's decode, where libwebp shrinks
};

}  // namespace

TEST(WebpPictures, EveryDecodeGivesQtsPixelsOrTheirAverages)
{
    TempFolder folder;
    const Case cases[] = {
        // Decoded whole before they are shrunk, as every other picture.
        {"small.webp", Encoded(CornersPicture(300, 240), "webp"), false, 0},
        {"small-see-through.webp", Encoded(SeeThroughLeft(CornersPicture(300, 240)), "webp"), false, 0},
        {"long-profile.webp", WithLongProfile(Encoded(CornersPicture(300, 240), "webp"), 200000), false, 0},
        // Shrunk by libwebp as they decode: lossless ones round otherwise; a
        // lossy one's colour planes are averaged before they become RGB.
        {"large.webp", Encoded(CornersPicture(1300, 900), "webp"), true, 1},
        {"large-see-through.webp", Encoded(SeeThroughLeft(CornersPicture(1300, 900)), "webp"), true, 2},
        {"photo.webp", Written(SmoothPicture(1300, 900, false), 80), true, 6},
        {"photo-see-through.webp", Written(SmoothPicture(1300, 900, true), 80), true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.Write(c.name, c.bytes);
        const std::string path = folder.File(c.name);
        const QImage qt = ReadByQt(c.bytes);
        ASSERT_FALSE(qt.isNull());
        EXPECT_EQ(toolkit::UprightSize(toolkit::ReadJpegHeader(path)), qt.size());

        EXPECT_EQ(toolkit::DecodeUprightTopLeft(path, 5000, 5000), qt);
        EXPECT_EQ(toolkit::DecodeUprightTopLeft(path, 131, 77), qt.copy(0, 0, 131, 77));
        // libwebp crops from even coordinates only.
        const QRect odd(37, 21, 151, 99);
        EXPECT_EQ(toolkit::DecodeOtherArea(path, "webp", odd), qt.copy(odd));

        const QSize third = qt.size() / 3;
        EXPECT_LE(MaxDifference(toolkit::DecodeUprightScaled(path, third), Averaged(qt, third)), c.shrinkTolerance);
        const toolkit::JpegPreview preview = toolkit::DecodeUprightPreview(path, chooser::PreviewSize);
        EXPECT_EQ(QSize(preview.width, preview.height), qt.size());
        const QSize previewSize = chooser::PreviewSize(qt.width(), qt.height());
        if (!c.shrunkByLibwebp)
            EXPECT_EQ(preview.preview, toolkit::StretchNearest(qt, previewSize));
        else
            EXPECT_LE(MaxDifference(preview.preview, Averaged(qt, previewSize)), c.shrinkTolerance);
    }
}

TEST(WebpPictures, SeeThroughPartsAreLaidOverWhite)
{
    TempFolder folder;
    folder.Write("see-through.webp", Encoded(SeeThroughLeft(CornersPicture(300, 240)), "webp"));
    const QImage area = toolkit::DecodeUprightTopLeft(folder.File("see-through.webp"), 300, 10);
    ASSERT_EQ(area.size(), QSize(300, 10));
    EXPECT_EQ(area.format(), QImage::Format_RGB32);
    EXPECT_EQ(area.pixel(10, 5), qRgb(255, 255, 255));
    EXPECT_EQ(area.pixel(60, 5), qRgb(227, 177, 127));
    EXPECT_EQ(area.pixel(200, 5), CornersPicture(300, 240).pixel(200, 5));
}

TEST(WebpPictures, AnAnimationIsReadAsItsFirstFrame)
{
    const int width = 120, height = 90;
    WebPAnimEncoderOptions options;
    ASSERT_TRUE(WebPAnimEncoderOptionsInit(&options));
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(width, height, &options);
    ASSERT_NE(encoder, nullptr);
    WebPConfig config;
    ASSERT_TRUE(WebPConfigInit(&config));
    config.lossless = 1;
    int timestamp = 0;
    for (const QRgb colour : {qRgb(200, 30, 30), qRgb(30, 30, 200)}) {
        QImage frame(width, height, QImage::Format_ARGB32);
        frame.fill(colour);
        WebPPicture picture;
        ASSERT_TRUE(WebPPictureInit(&picture));
        picture.use_argb = 1;
        picture.width = width;
        picture.height = height;
        ASSERT_TRUE(WebPPictureImportBGRA(&picture, frame.constBits(), static_cast<int>(frame.bytesPerLine())));
        EXPECT_TRUE(WebPAnimEncoderAdd(encoder, &picture, timestamp, &config));
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr);
    WebPData data;
    WebPDataInit(&data);
    ASSERT_TRUE(WebPAnimEncoderAssemble(encoder, &data));
    WebPAnimEncoderDelete(encoder);
    TempFolder folder;
    folder.Write("animated.webp", std::string(reinterpret_cast<const char*>(data.bytes), data.size));
    WebPDataClear(&data);

    const std::string path = folder.File("animated.webp");
    EXPECT_EQ(toolkit::UprightSize(toolkit::ReadJpegHeader(path)), QSize(width, height));
    QImage red(width, height, QImage::Format_RGB32);
    red.fill(qRgb(200, 30, 30));
    EXPECT_EQ(toolkit::DecodeUprightTopLeft(path, 500, 500), red);
    EXPECT_EQ(toolkit::DecodeUprightScaled(path, {60, 45}), red.copy(0, 0, 60, 45));
}

TEST(WebpPictures, ALargePhotosCornerAndShrinkHoldAboutWhatTheyGive)
{
    // 48 MB once decoded whole.
    const QSize size(4000, 3000);
    TempFolder folder;
    folder.Write("photo.webp", Written(SmoothPicture(size.width(), size.height(), false), 80));
    const std::string path = folder.File("photo.webp");
    struct Decode {
        const char* name;
        std::function<QImage()> run;
        QSize gives;
    };
    const Decode decodes[] = {
        {"corner", [&] { return toolkit::DecodeUprightTopLeft(path, 800, 600); }, {800, 600}},
        {"band of the cut", [&] { return toolkit::JpegAreaReader(path, 1200, 900).Band(0, 50); }, {1200, 50}},
        {"shrunk", [&] { return toolkit::DecodeUprightScaled(path, {1000, 750}); }, {1000, 750}},
        {"preview", [&] { return toolkit::DecodeUprightPreview(path, chooser::PreviewSize).preview; },
         chooser::PreviewSize(size.width(), size.height())},
    };
    for (const Decode& decode : decodes) {
        ResourceProbe probe;
        const QImage got = decode.run();
        EXPECT_EQ(got.size(), decode.gives) << decode.name;
        if (probe.Valid()) {
            // A few megabytes for the file, libwebp's buffers and the result.
            EXPECT_LT(probe.PeakGrowthMegabytes(), 12) << decode.name;
        }
    }
}
