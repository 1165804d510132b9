// The chooser's "Whole picture" control, the marked preview, the reason for
// a refused grid, and the main window cutting what the chooser showed.
#include "app/main_window.h"
#include "toolkit/contrast.h"
#include "toolkit/jpeg_file.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "chooser/preview_fit.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QCheckBox>
#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// A player's folder with a large photo, a small one and one that fits.
class WholePictureTest : public testing::Test {
protected:
    // The files go in before any test body builds a form, so the chooser and the main window find
    // a background, a current picture and a folder to list. The size of camera.jpg, 2000 x 1500,
    // is what the pixel and grid numbers in the tests below are worked out from.
    WholePictureTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        folder.WritePicture("photos/camera.jpg", 2000, 1500);
        folder.WritePicture("photos/tiny.jpg", 200, 150);
        chooser::SetPictureFolder(QString::fromStdString(folder.File("photos/")));
    }
    // The picture folder is set through a free function and not held by the fixture, so it would
    // outlast the test. It is reset here so that later tests in the same process do not get a path
    // inside this test's folder.
    ~WholePictureTest() override { chooser::SetPictureFolder(QString()); }

    TempFolder folder;
    ErrorRecorder errors;

private:
    // Declared after `folder` because members are built in that order and this one takes the
    // folder's path. It is also destroyed first, while the folder object still exists.
    ScopedCurrentDir inside_;
};

// Counts the pixels that differ, so a black pixel, which stays black when halved, would not be
// counted. The exact totals expected below need a picture without black where it is dimmed. The
// loops run over the size of `shown`, so `decoded` must be at least as large.
int DimmedPixels(const QImage& shown, const QImage& decoded)
{
    int dimmed = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            dimmed += shown.pixel(x, y) != decoded.pixel(x, y);
    return dimmed;
}

}  // namespace

TEST_F(WholePictureTest, ChooserMarksTheCutPartAndTheControlShowsTheWholePictureInstead)
{
    TForm2 form(nullptr);
    form.show();
    // An assertion and not an expectation, because the clicks that follow need both names in the
    // list.
    ASSERT_TRUE(WaitForListing(form, {"camera.jpg", "tiny.jpg"}));
    EXPECT_FALSE(form.WholePictureChosen()) << "off unless the player chose it";
    EXPECT_EQ(form.WholePictureBox->accessibleName(), "Whole picture");
    EXPECT_NE(form.WholePictureBox->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_FALSE(form.WholePictureBox->geometry().intersects(form.Image1->geometry()));
    EXPECT_FALSE(form.WholePictureBox->geometry().intersects(form.Label1->geometry()));

    ASSERT_TRUE(ClickListed(form, "camera.jpg"));
    // Decoded separately from the form, so it has no dimming and serves as the reference for both
    // the cut and the whole picture.
    const QImage decoded = chooser::DecodePreview(folder.File("photos/camera.jpg")).preview;
    EXPECT_EQ(form.Label1->text(), "10 x 10");
    // 752 x 621 of 2000 x 1500 at 11 percent: the top-left 83 x 68 stays bright.
    const QImage& shown = form.Image1->Picture();
    // The cut covers 752 / 2000 of the 220 columns, 82.7, and 621 / 1500 of the 165 rows, 68.3,
    // which round to 83 and 68. That leaves 36300 - 5644 = 30656 dimmed pixels. The three pixels
    // checked next pin the corner: (82, 67) is the last bright one, column 83 and row 68 are the
    // first dimmed ones.
    EXPECT_EQ(DimmedPixels(shown, decoded), 220 * 165 - 83 * 68);
    EXPECT_EQ(shown.pixel(82, 67), decoded.pixel(82, 67));
    EXPECT_EQ(qRed(shown.pixel(83, 67)), qRed(decoded.pixel(83, 67)) / 2);
    EXPECT_EQ(qGreen(shown.pixel(82, 68)), qGreen(decoded.pixel(82, 68)) / 2);

    Click(form.WholePictureBox);
    EXPECT_TRUE(form.WholePictureChosen());
    EXPECT_EQ(form.Label1->text(), "10 x 9") << "the grid of the picture scaled to 752 x 564";
    // The grid is also published in these globals, which must follow the tick box as the label
    // does. At the full width of 752 the height is 1500 * 752 / 2000 = 564, less than the 621 of
    // the cut, so one row is lost.
    EXPECT_EQ(ChosenGridCols, 10);
    EXPECT_EQ(ChosenGridRows, 9);
    // All of it becomes the puzzle but the sliver by which the grid is wider:
    // two rows of the preview at the top and two at the bottom.
    EXPECT_EQ(DimmedPixels(form.Image1->Picture(), decoded), 220 * 4);
    // The total of 880 alone would also fit four dimmed rows at one edge. Row 1 dimmed and row 2
    // bright show that the strip is shared between top and bottom.
    EXPECT_EQ(qRed(form.Image1->Picture().pixel(100, 1)), qRed(decoded.pixel(100, 1)) / 2);
    EXPECT_EQ(form.Image1->Picture().pixel(100, 2), decoded.pixel(100, 2));
    EXPECT_EQ(form.ChosenPath().toStdString(), folder.File("photos/camera.jpg"));

    // A second click has to bring back the very same grid and marking, so nothing of the
    // whole-picture state may linger in the preview.
    Click(form.WholePictureBox);
    EXPECT_EQ(form.Label1->text(), "10 x 10");
    EXPECT_EQ(DimmedPixels(form.Image1->Picture(), decoded), 220 * 165 - 83 * 68);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(WholePictureTest, ATooSmallPictureSaysWhyTheTickRefusesIt)
{
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {"camera.jpg", "tiny.jpg"}));
    EXPECT_TRUE(form.RefusalLabel->isHidden());
    EXPECT_EQ(form.ImYes->toolTip(), TForm2::AcceptDescription()) << "the tick says what it does";
    EXPECT_EQ(form.ImNo->toolTip(), "Keep the current picture (Escape)");

    ASSERT_TRUE(ClickListed(form, "tiny.jpg"));
    EXPECT_EQ(form.Label1->text(), "2 x 2") << "the designed label stays";
    EXPECT_TRUE(form.RefusalLabel->isVisible());
    EXPECT_TRUE(form.RefusalLabel->text().contains("3 x 3"));
    // The tick's tooltip gives the same reason as the label, so the two texts must change
    // together, and both go back once a playable picture is picked.
    EXPECT_EQ(form.ImYes->toolTip(), form.RefusalLabel->text());
    EXPECT_FALSE(form.RefusalLabel->geometry().intersects(form.Image1->geometry()));
    EXPECT_FALSE(form.RefusalLabel->geometry().intersects(form.WholePictureBox->geometry()));
    Click(form.ImYes);
    EXPECT_TRUE(form.isVisible()) << "refused, as designed";

    ASSERT_TRUE(ClickListed(form, "camera.jpg"));
    EXPECT_TRUE(form.RefusalLabel->isHidden());
    EXPECT_EQ(form.ImYes->toolTip(), TForm2::AcceptDescription());
}

// On the chooser's own green felt, the greyed label of a grid too small to
// play stands out from the background under it as well as the weakest line
// of the help page does from its paper (5.09 : 1); its strongest ink pixel
// is measured, as the help page's lines are.
TEST_F(WholePictureTest, TheGreyedGridLabelIsReadableOnTheShippedBackground)
{
    // The fixture has already written a plain bg.jp_, so without `overwrite_existing` the copy
    // would throw. It has to come before the form is built, so that the form finds the shipped
    // background.
    std::filesystem::copy_file(QUILTARA_RUN_DIR "/bg.jp_", folder.File("bg.jp_"),
                               std::filesystem::copy_options::overwrite_existing);
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {"camera.jpg", "tiny.jpg"}));
    ASSERT_TRUE(ClickListed(form, "tiny.jpg"));
    ASSERT_EQ(form.Label1->text(), "2 x 2");
    const QRect place = form.Label1->geometry();
    // The label's rectangle in the form is used unchanged as a rectangle in the background
    // picture. This holds only while that picture is drawn unscaled from the form's top-left
    // corner.
    const QColor background = toolkit::AverageColour(form.Image4->Picture(), place);
    const QImage shot = form.grab(place).toImage();
    // A contrast ratio of 1 means equal colours and is the lowest there is, so it is a neutral
    // start for the search.
    double strongest = 1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            strongest = std::max(strongest, toolkit::ContrastRatio(QColor(shot.pixel(x, y)), background));
    EXPECT_GE(strongest, 5.09) << "on " << background.name().toStdString();
}

TEST_F(WholePictureTest, MainWindowCutsTheScaledPictureAndKeepsTheChoiceForTheNextRun)
{
    {
        // The first window lives in its own block, so it is destroyed before the second is built.
        // The second can then learn the choice only from what was left on disk.
        TForm1 game;
        game.show();
        EXPECT_FALSE(game.WholePicture);
        // Set up before the click on the settings button, because that click opens the chooser and
        // the checks after it already expect the new grid. An ASSERT in here leaves only the
        // lambda, not the test.
        WhenChooserOpens([](TForm2& chooser) {
            ASSERT_TRUE(WaitForListing(chooser, {"camera.jpg", "tiny.jpg"}));
            ASSERT_TRUE(ClickListed(chooser, "camera.jpg"));
            Click(chooser.WholePictureBox);
            Click(chooser.ImYes);
        });
        Click(game.ImSettings);
        EXPECT_TRUE(game.WholePicture);
        EXPECT_EQ(game.ColCount, 10);
        EXPECT_EQ(game.RowCount, 9);
        // Checked before `close()`, so the choice must be on disk as soon as the chooser is
        // accepted and not only when the game ends.
        EXPECT_EQ(folder.Read("choices.dat"), "quiltara-choices 1\r\nwhole-picture yes\r\nsounds on\r\n");
        game.close();
    }
    EXPECT_EQ(folder.Read("settings.dat"), folder.File("photos/camera.jpg") + "\r\n") << "its one line as designed";

    TForm1 again;
    again.show();
    EXPECT_TRUE(again.WholePicture);
    // The 10 x 9 grid needs both files: the picture's path from settings.dat and the whole-picture
    // choice from choices.dat. With the path alone it would be 10 x 10.
    EXPECT_EQ(again.ColCount, 10);
    EXPECT_EQ(again.RowCount, 9);
    WhenChooserOpens([](TForm2& chooser) {
        EXPECT_TRUE(chooser.WholePictureChosen()) << "the chooser opens with the kept choice";
        Click(chooser.ImNo);
    });
    Click(again.ImSettings);
    again.close();
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(WholePictureTest, AChoicesFileThatCannotBeWrittenCostsOnlyTheNextRunsChoice)
{
    folder.Write("choices.dat", "quiltara-choices 1\r\nwhole-picture no\r\n");
    // This replaces the file's permissions, leaving no write bit for anyone, so saving the new
    // choice is meant to fail while reading at start-up still works.
    std::filesystem::permissions(folder.File("choices.dat"), std::filesystem::perms::owner_read |
                                                                 std::filesystem::perms::group_read |
                                                                 std::filesystem::perms::others_read);
    TForm1 game;
    game.show();
    WhenChooserOpens([](TForm2& chooser) {
        ASSERT_TRUE(WaitForListing(chooser, {"camera.jpg", "tiny.jpg"}));
        ASSERT_TRUE(ClickListed(chooser, "camera.jpg"));
        Click(chooser.WholePictureBox);
        Click(chooser.ImYes);
    });
    Click(game.ImSettings);
    EXPECT_TRUE(game.WholePicture) << "the choice holds for this run";
    EXPECT_EQ(game.RowCount, 9);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    // The old bytes must survive in full: a failed save may neither empty the file nor add the
    // sounds line that a successful one writes.
    EXPECT_EQ(folder.Read("choices.dat"), "quiltara-choices 1\r\nwhole-picture no\r\n");
    game.close();
}
