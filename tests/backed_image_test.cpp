/*
 * Checks that toolkit::BackedImage gives an image that matches a plain QImage in size, format, row
 * length and copy-on-write.
 */
#include "toolkit/backed_image.h"

#include <gtest/gtest.h>

namespace {

TEST(BackedImage, BehavesAsAnOrdinaryImage)
{
    struct Case { QSize size; QImage::Format format; };
    const Case cases[] = {
        {{898, 616}, QImage::Format_RGB32},
        {{7, 3}, QImage::Format_Grayscale8},  // rows padded to 32 bits, as QImage's own
        {{1, 1}, QImage::Format_ARGB32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        QImage image = toolkit::BackedImage(c.size, c.format);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.format(), c.format);
        // Row padding has to match too: 7 one-byte pixels take 8 bytes a row.
        EXPECT_EQ(image.bytesPerLine(), QImage(c.size, c.format).bytesPerLine());

        image.fill(0xFF102030u);
        const QImage copy = image;  // shares the pixels until one side writes
        image.setPixel(0, 0, image.format() == QImage::Format_Grayscale8 ? 7 : 0xFF405060u);
        // The first pixel, just written in the other image, is compared with the last, which was
        // not; at 1 x 1 they are the same pixel, and only the next check tells.
        EXPECT_EQ(copy.pixel(0, 0), QImage(copy).pixel(c.size.width() - 1, c.size.height() - 1))
            << "the copy keeps the fill";
        EXPECT_NE(image.pixel(0, 0), copy.pixel(0, 0));
    }
}

}  // namespace
