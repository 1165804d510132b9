#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "play/clock_text.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The main window on an 8 x 7 picture with a game under way, and a picture
// folder holding a 4 x 5 picture.
class ChoosePictureTest : public testing::Test {
protected:
    ChoosePictureTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        folder.WritePicture("pics/start.jpg", 71 * 8 + 10, 59 * 7 + 10);
        folder.Write("settings.dat", "pics/start.jpg\r\n");
        folder.WritePicture("chooser/new 4x5.jpg", 71 * 4 + 10, 59 * 5 + 10);
        chooser::SetPictureFolder(QString::fromStdString(folder.File("chooser/")));

        form.show();
        form.Timer2->setInterval(5);  // the clock's second, shortened for the test
        form.ImLampClick();
    }
    ~ChoosePictureTest() override { chooser::SetPictureFolder(QString()); }

    /// Opens the chooser with a click on ImSettings; returns once it is gone.
    void ClickSettings(std::function<void(TForm2&)> drive)
    {
        WhenChooserOpens(std::move(drive));
        Click(form.ImSettings);
    }

    QString ClockLabel() const { return QString::fromStdString(play::ClockText(form.ElapsedSeconds, form.ShowTime)); }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;

protected:
    TForm1 form;
};

}  // namespace

TEST_F(ChoosePictureTest, AcceptTakesThePictureBuildsAnewAndStopsTheGame)
{
    ASSERT_FALSE(form.GameStopped);
    ClickSettings([&](TForm2& chooser) {
        ASSERT_TRUE(WaitForListing(chooser, {"new 4x5.jpg"}));
        ASSERT_TRUE(ClickListed(chooser, "new 4x5.jpg"));
        ASSERT_TRUE(WaitUntil([&] { return form.ElapsedSeconds >= 2; }));
        Click(chooser.ImYes);
    });
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_TRUE(form.findChildren<TForm2*>().isEmpty()) << "the chooser is destroyed";

    EXPECT_EQ(form.ImagePath, folder.File("chooser/new 4x5.jpg"));
    EXPECT_EQ(form.ColCount, 4);
    EXPECT_EQ(form.RowCount, 5);
    EXPECT_EQ(form.size(), QSize(68 * 4 + 215, 520));
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.ClockRunning);
    EXPECT_EQ(form.ImLamp->Picture(), form.lamp2->Picture());
    const int stoppedAt = form.ElapsedSeconds;
    RunEventsFor(30);  // some ticks of the clock
    EXPECT_EQ(form.Label1->text(), "00:00") << "and the clock stands still";
    EXPECT_EQ(form.ElapsedSeconds, stoppedAt);

    form.close();
    EXPECT_EQ(folder.Read("settings.dat"), folder.File("chooser/new 4x5.jpg") + "\r\n");
}

TEST_F(ChoosePictureTest, CancelLeavesPuzzleAndGameAsTheyWereWhileTheClockCountsOn)
{
    const QImage board = form.Image1->Picture();
    const QSize size = form.size();
    const std::function<void(TForm2&)> cancels[] = {
        [](TForm2& chooser) { Click(chooser.ImNo); },
        [](TForm2& chooser) { chooser.close(); },
    };
    for (const auto& cancel : cancels) {
        const int before = form.ElapsedSeconds;
        ClickSettings([&](TForm2& chooser) {
            ASSERT_TRUE(WaitForListing(chooser, {"new 4x5.jpg"}));
            ASSERT_TRUE(ClickListed(chooser, "new 4x5.jpg"));
            EXPECT_TRUE(WaitUntil([&] { return form.ElapsedSeconds >= before + 3; }))
                << "the game clock counts while the chooser is open";
            cancel(chooser);
        });
        EXPECT_TRUE(form.findChildren<TForm2*>().isEmpty());
        EXPECT_EQ(form.ImagePath, "pics/start.jpg");
        EXPECT_EQ(form.ColCount, 8);
        EXPECT_EQ(form.RowCount, 7);
        EXPECT_EQ(form.size(), size);
        EXPECT_EQ(form.Image1->Picture(), board);
        EXPECT_FALSE(form.GameStopped);
        EXPECT_TRUE(form.ClockRunning);
        EXPECT_EQ(form.Label1->text(), ClockLabel());
        EXPECT_EQ(form.ImLamp->Picture(), form.lamp1->Picture());
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}
