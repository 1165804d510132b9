/*
 * Checks ContrastRatio against known values, then uses it to judge the colours that ReadableOn
 * returns.
 */
#include "toolkit/contrast.h"

#include <gtest/gtest.h>

using toolkit::ContrastRatio;
using toolkit::ReadableOn;

TEST(Contrast, RatiosAsWcagDefinesThem)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::black), 21.0, 1e-9) << "either order";
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56)), 1.0, 1e-9);
}

TEST(Contrast, ReadableOnChangesOnlyWhatFallsShortAndOnlyAsFarAsNeeded)
{
    struct Case {
        const char* what;
        QColor text, background;
    };
    const Case cases[] = {
        {"dark green on black, as the help page showed", QColor(0x1d, 0x2a, 0x17), Qt::black},
        {"pale green on pale yellow", QColor(0xea, 0xf7, 0xd8), QColor(0xff, 0xf9, 0xd0)},
        {"black on a mid green: only white reaches it", Qt::black, QColor(0x01, 0x78, 0x42)},
        {"grey on grey", QColor(0x80, 0x80, 0x80), QColor(0x90, 0x90, 0x90)},
        {"already readable", QColor(0x1d, 0x2a, 0x17), QColor(0xff, 0xf9, 0xd0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QColor readable = ReadableOn(c.text, c.background, 4.5);
        EXPECT_GE(ContrastRatio(readable, c.background), 4.5);
        // Text that already reaches 4.5 must come back unchanged; other text must land from 4.5 up
        // to just below 5.625. The mid green leaves little room: black on it gives about 3.8 and
        // white about 5.58, so white passes both limits while no darker text could.
        if (ContrastRatio(c.text, c.background) >= 4.5)
            EXPECT_EQ(readable, c.text);
        else  // a small change, not a leap to black or white
            EXPECT_LT(ContrastRatio(readable, c.background), 4.5 * 1.25);
    }
}
