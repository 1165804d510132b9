// The window's place kept in choices.dat, and whether a kept place may be
// used on today's screens.
#include "play/window_place.h"
#include "play/window_scale.h"
#include "puzzle/picture_choices.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlace, ReadOnlyWhenWhole)
{
    // Both coordinates may run from -1000000 to 1000000 inclusive. A line counts only if it has
    // exactly two whole numbers, each after a single space, so a doubled space or a third number
    // rejects it. 99999999999 does not fit a 32-bit int and must be refused, not wrapped into
    // range.
    struct Case {
        const char* line;
        bool kept;
        int x, y;
    } const cases[] = {
        {"window-place 120 80", true, 120, 80},
        {"window-place -1400 0", true, -1400, 0},  // a screen left of the primary one
        {"window-place 1000000 -1000000", true, 1000000, -1000000},
        {"window-place 1000001 0", false, 0, 0},
        {"window-place 99999999999 0", false, 0, 0},
        {"window-place 120", false, 0, 0},
        {"window-place 120 80 4", false, 0, 0},
        {"window-place 12a 80", false, 0, 0},
        {"window-place - 80", false, 0, 0},
        {"window-place  120 80", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const puzzle::PictureChoices choices =
            puzzle::ParsePictureChoices(std::string("quiltara-choices 1\r\nwhole-picture yes\r\n") + c.line + "\r\n");
        EXPECT_TRUE(choices.wholePicture) << "a damaged place costs only the place";
        // Stops the test on a mismatch, because reading through an empty optional below would be
        // undefined.
        ASSERT_EQ(choices.windowPlace.has_value(), c.kept);
        if (c.kept) {
            EXPECT_EQ(choices.windowPlace->x, c.x);
            EXPECT_EQ(choices.windowPlace->y, c.y);
        }
    }
}

TEST(WindowPlace, WritingOneChoiceKeepsTheOther)
{
    testing_support::TempFolder folder;
    const std::string file = folder.File("choices.dat");
    puzzle::PictureChoices choices;
    choices.wholePicture = true;
    choices.windowPlace = puzzle::PictureChoices::Place {-30, 445};
    puzzle::WritePictureChoices(choices, file);
    puzzle::PictureChoices read = puzzle::ReadPictureChoices(file);
    EXPECT_TRUE(read.wholePicture);
    ASSERT_TRUE(read.windowPlace);
    EXPECT_EQ(read.windowPlace->x, -30);
    EXPECT_EQ(read.windowPlace->y, 445);

    // Changes one field of what was read and writes the whole structure back. The place survives
    // only because reading filled it in, so a caller must start from the stored choices and not
    // from a fresh object.
    read.wholePicture = false;
    puzzle::WritePictureChoices(read, file);
    const puzzle::PictureChoices again = puzzle::ReadPictureChoices(file);
    EXPECT_FALSE(again.wholePicture);
    ASSERT_TRUE(again.windowPlace);
    EXPECT_EQ(again.windowPlace->y, 445);
}

TEST(WindowPlace, OnlyAPlaceWhollyOnTheScreensIsTaken)
{
    const std::vector<QRect> none;
    const std::vector<QRect> one {QRect(0, 0, 1280, 1024)};
    // Two screens side by side, the right one shorter.
    const std::vector<QRect> two {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 720)};
    // `screens` is a reference, so the three lists above must be named variables that outlive the
    // table. In the two-screen cases the window spans columns 1700 to 2118, crossing the border at
    // 1920. From row 100 it ends at 620, within the right screen's 720; from row 500 it ends at
    // 1020, which only the left screen can hold.
    struct Case {
        const char* what;
        QRect window;
        const std::vector<QRect>& screens;
        bool taken;
    } const cases[] = {
        {"inside", QRect(100, 100, 419, 520), one, true},
        {"at the very edge", QRect(1280 - 419, 1024 - 520, 419, 520), one, true},
        {"a pixel over the right edge", QRect(1280 - 418, 0, 419, 520), one, false},
        {"above the top", QRect(100, -1, 419, 520), one, false},
        {"on a screen that is gone", QRect(2000, 100, 419, 520), one, false},
        {"across two screens", QRect(1700, 100, 419, 520), two, true},
        {"below the shorter screen", QRect(1700, 500, 419, 520), two, false},
        {"no screen at all", QRect(0, 0, 419, 520), none, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::WhollyOnScreens(c.window, c.screens), c.taken) << c.what;
}

// The largest quarter step at which the 10 x 10 window (895 x 600) takes at
// most 60 % of the width and 70 % of the height the toolkit reports.
TEST(WindowScale, TheLargestStepThatLeavesRoomOnTheScreen)
{
    // Steps are quarters, so 4 is the designed size and 5 is 1.25. On 1920 x 1080 the room is 1152
    // x 756: step 5 takes 1119 x 750 and fits, step 6 would take 1343 x 900. On 1280 x 1024 even
    // step 4 exceeds the 768 columns allowed, but 4 is the lowest step.
    struct Case {
        const char* what;
        double width, height;  ///< as the toolkit reports the screen
        int quarters;
    } const cases[] = {
        {"1280 x 1024", 1280, 1024, 4},
        {"1024 x 768, too small for even the designed size", 1024, 768, 4},
        {"1920 x 1080", 1920, 1080, 5},
        {"2560 x 1440", 2560, 1440, 6},
        {"3840 x 2160", 3840, 2160, 10},  // 2237 x 1500 fits 2304 x 1512
        {"3840 x 2160 at a desktop scale of 2", 1920, 1080, 5},
        {"2560 x 1440 at a desktop scale of 1.5", 2560 / 1.5, 1440 / 1.5, 4},
        {"3440 x 1440, wide: the height decides", 3440, 1440, 6},
        {"7680 x 4320, beyond the largest step", 7680, 4320, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::AutomaticScale(c.width, c.height), c.quarters) << c.what;
    // Stepping stops at the ends of the range, 4 and 16, and does not wrap round.
    EXPECT_EQ(play::SteppedScale(4, -1), 4);
    EXPECT_EQ(play::SteppedScale(6, 1), 7);
    EXPECT_EQ(play::SteppedScale(16, 1), 16);
    EXPECT_STREQ(play::ScaleText(6), "1.5");
    EXPECT_STREQ(play::ScaleText(9), "2.25");
}

TEST(WindowScale, TheMarksOfAFreshStartAreTakenOnlyAsTheProgramSetsThem)
{
    // The step is accepted only if it is a whole number from 4 to 16 and the factor equals base *
    // step / 4. So 8 on a base of 1.5 needs 3, and 6 with a factor of 2 is refused because 1.5 was
    // expected. A base that is not a number counts as 1.
    struct Case {
        const char* applied;
        const char* factor;
        const char* base;
        std::optional<int> quarters;
    } const cases[] = {
        {"6", "1.5", "", 6},
        {"8", "3", "1.5", 8},  // on top of the user's own factor
        {"4", "1", "nonsense", 4},
        {"0", "0", "", std::nullopt},  // set by hand: a scale of nothing
        {"-4", "-1", "", std::nullopt},
        {"17", "4.25", "", std::nullopt},
        {"99999999999", "1", "", std::nullopt},
        {"6", "", "", std::nullopt},  // the toolkit does not run at it
        {"6", "2", "", std::nullopt},
        {"6x", "1.5", "", std::nullopt},
        {"", "1", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(play::AppliedScale(c.applied, c.factor, c.base), c.quarters) << c.applied << " " << c.factor;
    EXPECT_EQ(play::ScaleFactorText("", 6), "1.5");
    // An infinite base cannot be multiplied into a usable factor, so it is ignored and step 8
    // gives plain 2.
    EXPECT_EQ(play::ScaleFactorText("inf", 8), "2");
}

TEST(WindowScale, KeptAsQuartersWithinTheLimits)
{
    const std::string head = "quiltara-choices 1\r\nwhole-picture yes\r\n";
    // 0 stands for no kept scale and cannot clash with a real one, as the lowest is 4. The file
    // holds quarters, so 1.5 is refused although it is a valid factor.
    struct Case {
        const char* line;
        int quarters;
    } const cases[] = {
        {"window-scale 6", 6}, {"window-scale 4", 4}, {"window-scale 16", 16}, {"window-scale 3", 0},
        {"window-scale 17", 0}, {"window-scale 1.5", 0}, {"window-scale", 0}, {"window-scale 6 6", 0},
    };
    for (const Case& c : cases) {
        const puzzle::PictureChoices choices = puzzle::ParsePictureChoices(head + c.line + "\r\n");
        EXPECT_EQ(choices.windowScale, c.quarters) << c.line;
        EXPECT_TRUE(choices.wholePicture) << c.line;
    }
    testing_support::TempFolder folder;
    puzzle::PictureChoices choices;
    choices.windowScale = 7;
    choices.windowPlace = puzzle::PictureChoices::Place {3, 4};
    puzzle::WritePictureChoices(choices, folder.File("choices.dat"));
    const puzzle::PictureChoices read = puzzle::ReadPictureChoices(folder.File("choices.dat"));
    EXPECT_EQ(read.windowScale, 7);
    EXPECT_TRUE(read.windowPlace);
}

}  // namespace
