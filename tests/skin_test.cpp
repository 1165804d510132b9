// The main window and the chooser load their pictures from these resource
// paths; a missing file, a wrong size or an alpha channel would show at once
// as a hole or a misplaced button, so the contract is checked here.
#include "toolkit/pixel_file.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

struct SkinCase {
    const char* path;
    int width;
    int height;
};

const SkinCase kSkin[] = {
    {":/skin/ImClose.pixels", 19, 19},    {":/skin/ImMinimize.pixels", 19, 19},
    {":/skin/ImQuestion.pixels", 19, 19}, {":/skin/ImLook.pixels", 55, 40},
    {":/skin/lamp1.pixels", 55, 40},      {":/skin/lamp2.pixels", 55, 40},
    {":/skin/ImSettings.pixels", 55, 40}, {":/skin/ImWeb.pixels", 55, 40},
    {":/skin/ImLogo1.pixels", 117, 60},   {":/skin/ImYes.pixels", 55, 40},
    {":/skin/ImNo.pixels", 55, 40},       {":/skin/ImMuted.pixels", 19, 19},
    {":/skin/ImGames.pixels", 19, 19},
};

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

TEST(Skin, EveryPictureIsTrueColourAtItsSizeWithSkinGreenCorners)
{
    const QRgb skinGreen = qRgb(1, 120, 66);
    for (const SkinCase& c : kSkin) {
        SCOPED_TRACE(c.path);
        const QImage image = toolkit::LoadPixelFile(QString::fromLatin1(c.path));
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_EQ(image.format(), QImage::Format_RGB32) << "opaque true colour";
        EXPECT_EQ(image.pixel(0, 0), skinGreen);
        const int right = c.width - 1;
        const int bottom = c.height - 1;
        for (const QPoint corner : {QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_LE(ChannelDistance(image.pixel(corner), skinGreen), 4) << corner.x() << "," << corner.y();
    }
}

TEST(Skin, LitAndDarkLampDiffer)
{
    EXPECT_NE(toolkit::LoadPixelFile(QStringLiteral(":/skin/lamp1.pixels")),
              toolkit::LoadPixelFile(QStringLiteral(":/skin/lamp2.pixels")));
}

TEST(Skin, ApplicationIconIsASquare)
{
    const QImage icon = toolkit::LoadPixelFile(QStringLiteral(":/skin/icon.pixels"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
}

}  // namespace
