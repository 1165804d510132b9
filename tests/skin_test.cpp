// The main window and the chooser load their pictures from these resource
// paths; a missing file, a wrong size or an alpha channel would show at once
// as a hole or a misplaced button, so the contract is checked here.
#include <QFile>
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
    {":/skin/ImClose.png", 19, 19},    {":/skin/ImMinimize.png", 19, 19},
    {":/skin/ImQuestion.png", 19, 19}, {":/skin/ImLook.png", 55, 40},
    {":/skin/lamp1.png", 55, 40},      {":/skin/lamp2.png", 55, 40},
    {":/skin/ImSettings.png", 55, 40}, {":/skin/ImWeb.png", 55, 40},
    {":/skin/ImLogo1.png", 117, 60},   {":/skin/ImYes.png", 55, 40},
    {":/skin/ImNo.png", 55, 40},
};

// Colour type 2 with 8 bits per sample: 24-bit RGB without alpha or palette.
bool IsTrueColourPng(const QByteArray& bytes)
{
    return bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.size() > 25 && bytes.at(24) == 8
           && bytes.at(25) == 2;
}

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
        QFile file(QString::fromLatin1(c.path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(IsTrueColourPng(file.readAll()));
        const QImage image(QString::fromLatin1(c.path));
        ASSERT_EQ(image.size(), QSize(c.width, c.height));
        EXPECT_FALSE(image.hasAlphaChannel());
        EXPECT_EQ(image.pixel(0, 0), skinGreen);
        const int right = c.width - 1;
        const int bottom = c.height - 1;
        for (const QPoint corner : {QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            EXPECT_LE(ChannelDistance(image.pixel(corner), skinGreen), 4) << corner.x() << "," << corner.y();
    }
}

TEST(Skin, LitAndDarkLampDiffer)
{
    EXPECT_NE(QImage(QStringLiteral(":/skin/lamp1.png")), QImage(QStringLiteral(":/skin/lamp2.png")));
}

TEST(Skin, ApplicationIconIsASquare)
{
    const QImage icon(QStringLiteral(":/skin/icon.png"));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.width(), icon.height());
    EXPECT_GE(icon.width(), 64);
}

}  // namespace
