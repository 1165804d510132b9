// The window's place kept in choices.dat, and whether a kept place may be
// used on today's screens.
#include "play/window_place.h"
#include "puzzle/picture_choices.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlace, ReadOnlyWhenWhole)
{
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

}  // namespace
