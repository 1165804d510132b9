// Pictures in the formats besides JPEG: each read upright through every
// decode the game uses, told by content rather than name, and hostile ones
// refused with a clear message or read as the correct picture.
#include "toolkit/failure.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/jpeg_upright.h"
#include "toolkit/area_average.h"
#include "toolkit/nearest_stretch.h"
#include "toolkit/picture_reader.h"
#include "chooser/preview_fit.h"
#include "tests/support/failure_text.h"
#include "tests/support/hostile_formats.h"
#include "tests/support/resource_probe.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace testing_support;

namespace {

QImage Rgb32(const QImage& picture)
{
    return picture.convertToFormat(QImage::Format_RGB32);
}

// What averaging the whole upright picture down gives.
QImage Averaged(const QImage& upright, QSize size)
{
    toolkit::AreaAverager averager(upright.size(), size);
    const QImage rows = Rgb32(upright);
    for (int y = 0; y < rows.height(); ++y)
        averager.AddRow(reinterpret_cast<const QRgb*>(rows.constScanLine(y)));
    return averager.Result();
}

// The rows of the area, as the cut takes them a band at a time.
QImage ByBands(const std::string& path, int width, int height)
{
    toolkit::JpegAreaReader reader(path, width, height);
    QImage area(std::min(width, 10000), std::min(height, 10000), QImage::Format_RGB32);
    int top = 0;
    for (QImage band = reader.Band(0, 37); !band.isNull(); band = reader.Band(top, 37)) {
        for (int y = 0; y < band.height(); ++y)
            std::memcpy(area.scanLine(top + y), band.constScanLine(y), static_cast<std::size_t>(band.width()) * 4);
        area = area.copy(0, 0, band.width(), area.height());
        top += band.height();
    }
    return area.copy(0, 0, area.width(), top);
}

// Every decode the game makes of a picture agrees with `upright`.
void ExpectReadAs(const std::string& path, const QImage& upright, const std::string& label)
{
    SCOPED_TRACE(label);
    const toolkit::JpegHeader header = toolkit::ReadJpegHeader(path);
    EXPECT_EQ(toolkit::UprightSize(header), upright.size());
    EXPECT_EQ(Rgb32(toolkit::DecodeUprightTopLeft(path, 5000, 5000)), Rgb32(upright));
    EXPECT_EQ(Rgb32(toolkit::DecodeUprightTopLeft(path, 100, 70)), Rgb32(upright.copy(0, 0, 100, 70)));
    if (header.orientation == 1) {
        EXPECT_EQ(Rgb32(ByBands(path, 130, 200)), Rgb32(upright.copy(0, 0, 130, 200)));
    }
    const toolkit::JpegPreview preview = toolkit::DecodeUprightPreview(path, chooser::PreviewSize);
    EXPECT_EQ(QSize(preview.width, preview.height), upright.size());
    EXPECT_EQ(preview.preview, toolkit::StretchNearest(upright, chooser::PreviewSize(upright.width(), upright.height())));
    const QSize half = upright.size() / 2;
    EXPECT_EQ(toolkit::DecodeUprightScaled(path, half), Averaged(upright, half));
}

}  // namespace

TEST(PictureFormats, EachFormatIsReadUprightByEveryDecode)
{
    TempFolder folder;
    const QImage picture = CornersPicture(300, 240);
    // A GIF holds 256 colours: the same picture cut down to them.
    const QImage fewColours = Rgb32(picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither));
    QTransform quarter;
    quarter.rotate(90);
    struct Case {
        std::string name;
        std::string bytes;
        QImage upright;
    };
    const Case cases[] = {
        {"a.png", Encoded(picture, "png"), picture},
        {"a.webp", Encoded(picture, "webp"), picture},
        {"a.bmp", Encoded(picture, "bmp"), picture},
        {"a.tiff", Encoded(picture, "tiff"), picture},
        // Stored on its side with the tag that turns it upright.
        {"turned.tif", Encoded(picture.transformed(quarter.inverted()), "tiff", QImageIOHandler::TransformationRotate90),
         picture},
        {"a.gif", GifBytes({fewColours}), fewColours},
        // The content decides, not the name.
        {"png-named.jpg", Encoded(picture, "png"), picture},
        {"upper.PNG", Encoded(picture, "png"), picture},
    };
    for (const Case& c : cases) {
        folder.Write(c.name, c.bytes);
        ExpectReadAs(folder.File(c.name), c.upright, c.name);
    }

    // A JPEG named as a PNG is still libjpeg's.
    folder.WritePicture("photo.jpg", 320, 200);
    folder.Write("jpeg-named.png", folder.Read("photo.jpg"));
    EXPECT_EQ(toolkit::OtherPictureFormat(folder.File("jpeg-named.png")), "");
    EXPECT_EQ(toolkit::DecodeUprightTopLeft(folder.File("jpeg-named.png"), 400, 400),
              toolkit::DecodeJpeg(folder.File("photo.jpg")));
    // The shipped background is read as a JPEG only.
    EXPECT_EQ(FailureText([&] { toolkit::DecodeJpegTopLeft(folder.File("a.png"), 50, 50); }).rfind("JPEG error #", 0),
              0u);
}

TEST(PictureFormats, HostileFilesAreRefusedClearlyOrReadAsTheirPicture)
{
    TempFolder folder;
    const auto damaged = [&](const std::string& name) { return toolkit::UnreadablePictureText(folder.File(name)); };
    const QImage picture = CornersPicture(300, 240);
    QImage red(300, 240, QImage::Format_RGB32);
    red.fill(qRgb(200, 30, 30));
    QImage overWhite = picture;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 100; ++x)
            overWhite.setPixel(x, y, x < 50 ? qRgb(255, 255, 255) : qRgb(127, 127, 127));
    QImage inks(300, 240, QImage::Format_RGB32);
    inks.fill(qRgb(0, 255, 255));
    for (int y = 0; y < 240; ++y)
        for (int x = 150; x < 300; ++x)
            inks.setPixel(x, y, qRgb(255, 0, 0));
    struct Case {
        std::string name;
        std::string refusal;    ///< empty: read as `picture`
        QImage picture;
    };
    const Case cases[] = {
        {"cut.png", damaged("cut.png"), {}},
        {"header-only.png", damaged("header-only.png"), {}},
        {"huge.png", toolkit::TooManyPixelsText(30000, 30000), {}},
        {"wide.png", damaged("wide.png"), {}},
        {"huge.bmp", toolkit::TooManyPixelsText(12000, 9000), {}},
        {"cut.bmp", damaged("cut.bmp"), {}},
        {"huge.tiff", toolkit::TooManyPixelsText(12000, 9000), {}},
        {"cut.webp", damaged("cut.webp"), {}},
        {"animated.gif", "", red},  // its first frame
        // As a cut JPEG: the rows that came, the rest filled in.
        {"cut.gif", "", {}},
        {"deep.png", "", picture},  // 16 bits a channel, brought down to 8
        {"palette.png", "", Rgb32(picture.convertToFormat(QImage::Format_Indexed8))},
        {"alpha.png", "", overWhite},  // see-through parts laid over white
        {"inks.tiff", "", inks},
    };
    const std::vector<HostileFile> files = HostileFormatFiles();
    ASSERT_EQ(files.size(), std::size(cases));
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(files[i].name, c.name);
        folder.Write(c.name, files[i].bytes);
        const std::string path = folder.File(c.name);
        if (!c.refusal.empty()) {
            // A claimed size is refused from the header; damage only shows
            // in the pixels, which the chooser's preview decodes whole.
            ResourceProbe probe;
            if (c.refusal.rfind("This picture of", 0) == 0) {
                EXPECT_EQ(FailureText([&] { toolkit::ReadJpegHeader(path); }), c.refusal) << c.name;
            }
            EXPECT_EQ(FailureText([&] { toolkit::DecodeUprightPreview(path, chooser::PreviewSize); }), c.refusal)
                << c.name;
            EXPECT_EQ(FailureText([&] { toolkit::JpegAreaReader(path, 700, 600); }), c.refusal) << c.name;
            EXPECT_EQ(FailureText([&] { toolkit::DecodeUprightScaled(path, {100, 80}); }), c.refusal) << c.name;
            if (probe.Valid()) {
                EXPECT_LT(probe.PeakGrowthMegabytes(), 50) << c.name;
            }
        } else if (c.picture.isNull()) {
            const QImage decoded = toolkit::DecodeUprightTopLeft(path, 5000, 5000);
            EXPECT_EQ(decoded.size(), QSize(300, 240)) << c.name;
            EXPECT_EQ(decoded.pixel(0, 0), qRgb(200, 30, 30)) << c.name;
        } else {
            ExpectReadAs(path, c.picture, c.name);
        }
    }
}
