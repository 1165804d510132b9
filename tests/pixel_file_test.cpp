/*
 * Checks that a picture survives being turned into pixel file bytes and read back, that the byte
 * layout stays fixed, and that malformed bytes or an absent file give a null image instead of a
 * picture.
 */
#include "toolkit/pixel_file.h"

#include <gtest/gtest.h>

namespace {

TEST(PixelFile, PicturesComeBackAsTheyWentWithOrWithoutAlpha)
{
    QImage opaque(7, 3, QImage::Format_RGB32);
    opaque.fill(qRgb(1, 120, 66));
    opaque.setPixel(6, 2, qRgb(250, 0, 9));
    QImage seeThrough(2, 2, QImage::Format_ARGB32);
    // Fully transparent pixels still have a colour, 10, 20, 30, which must come back too; storing
    // premultiplied colours would lose it.
    seeThrough.fill(qRgba(10, 20, 30, 0));
    seeThrough.setPixel(1, 1, qRgba(200, 100, 50, 128));
    for (const QImage& picture : {opaque, seeThrough, opaque.convertToFormat(QImage::Format_RGB888)}) {
        const QImage back = toolkit::PictureFromPixelFile(toolkit::PixelFileBytes(picture));
        EXPECT_EQ(back.format(), picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        EXPECT_EQ(back, picture.convertToFormat(back.format()));
    }
    // The layout is fixed whatever the machine: little-endian header, then
    // each pixel as 0xAARRGGBB in little-endian bytes.
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(qRgb(0x11, 0x22, 0x33));
    // Width 1, height 1 and the alpha field 0 take four bytes each; the pixel 0xFF112233 follows
    // as 33 22 11 ff.
    EXPECT_EQ(toolkit::PixelFileBytes(one), QByteArray::fromHex("010000000100000000000000332211ff"));
}

TEST(PixelFile, BytesThatHoldNoPictureGiveANullImage)
{
    // A 2 x 1 opaque picture: 12 bytes of header and 8 of pixels. It must load, or the damaged
    // copies below would prove nothing. The case without width has exactly the 12 bytes that no
    // pixels need, so its length alone cannot refuse it.
    const QByteArray good = QByteArray::fromHex("0200000001000000000000000000000000000000");
    ASSERT_FALSE(toolkit::PictureFromPixelFile(good).isNull());
    const QByteArray cases[] = {
        {},
        good.left(11),                                              // no whole header
        good.left(good.size() - 1),                                 // a pixel short
        good + QByteArray(4, '\0'),                                 // a pixel too many
        QByteArray::fromHex("000000000100000000000000"),           // no width
        QByteArray::fromHex("0200000001000000020000000000000000000000"),  // neither opaque nor alpha
        QByteArray::fromHex("01100000010000000000000000000000"),   // wider than any skin (4097)
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(toolkit::PictureFromPixelFile(bytes).isNull()) << bytes.toHex().toStdString();
    EXPECT_TRUE(toolkit::LoadPixelFile(QStringLiteral("/nonexistent/skin.pixels")).isNull());
}

}  // namespace
