#include "app/main_window.h"
#include "toolkit/jpeg_file.h"
#include "play/piece_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/temp_folder.h"

#include <QRegion>
#include <gtest/gtest.h>
#include <sys/stat.h>

using testing_support::ErrorRecorder;
using testing_support::ScopedCurrentDir;
using testing_support::TempFolder;

namespace {

// A data folder as the program ships it: settings, background and the
// default 640 x 480 picture, which gives an 8 x 7 grid.
class StartupTest : public testing::Test {
protected:
    StartupTest() : inside_(folder.Path())
    {
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;
};

}  // namespace

TEST_F(StartupTest, StoredPictureBecomesCurrentAndTheWindowIsLaidOutForIt)
{
    folder.WritePicture("pics/other.jpg", 300, 250);  // 4 x 4
    folder.Write("settings.dat", "pics/other.jpg\nsecond line\n");
    TForm1 form;
    form.show();
    EXPECT_FALSE(form.StartupFailed());
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_EQ(form.ImagePath, "pics/other.jpg");
    EXPECT_EQ(form.BackgroundPath, "bg.jp_");
    EXPECT_EQ(form.ColCount, 4);
    EXPECT_EQ(form.RowCount, 4);
    EXPECT_EQ(form.size(), QSize(68 * 4 + 215, 520));
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.ClockRunning);
    EXPECT_FALSE(form.Dragging);
    EXPECT_TRUE(form.ShowTime);
    ASSERT_NE(form.PieceWindow, nullptr);
    EXPECT_EQ(form.PieceWindow->objectName(), "Panel1");
    EXPECT_EQ(form.PieceBuffer.size(), QSize(113, 99));
    // The background's area that the face and the cut of a 4 x 4 grid use,
    // as a full decode gives it.
    const QImage background = toolkit::DecodeJpeg("bg.jp_").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(form.BoardBackground, background.copy(0, 0, 490, 520));

    EXPECT_TRUE(form.close());
    EXPECT_EQ(folder.Read("settings.dat"), "pics/other.jpg\r\n");
}

TEST_F(StartupTest, UnusableStoredPictureFallsBackToTheDefaultSilently)
{
    folder.Write("notes.txt", "not a picture");
    folder.Write("pics/dir.jpg/inside", "");
    const std::string stored[] = {"", "missing.jpg", "notes.txt", "pics/dir.jpg", "/dev/null"};
    for (const std::string& line : stored) {
        folder.Write("settings.dat", line + "\n");
        TForm1 form;
        form.show();
        EXPECT_EQ(form.ImagePath, "puzzle/washington.jpg") << line;
        EXPECT_EQ(form.ColCount, 8);
        EXPECT_EQ(form.RowCount, 7);
        form.close();
        EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n") << line;
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(StartupTest, PathBytesRoundTripThroughTheSettingsFile)
{
    const std::string name = "pics/\xE9t\xE9 \xFF.jpg";  // not UTF-8
    folder.WritePicture(name, 223, 187);
    folder.Write("settings.dat", name + "\r\n");
    TForm1 form;
    form.show();
    EXPECT_EQ(form.ImagePath, name);
    EXPECT_EQ(form.ColCount, 3);
    EXPECT_EQ(form.RowCount, 3);
    form.close();
    EXPECT_EQ(folder.Read("settings.dat"), name + "\r\n");
}

TEST_F(StartupTest, MissingSettingsFileEndsStartUpWithTheBox)
{
    std::remove("settings.dat");
    TForm1 form;
    form.show();
    EXPECT_TRUE(form.StartupFailed());
    EXPECT_EQ(errors.messages, QStringList {"File not found."});
    EXPECT_EQ(form.PieceWindow, nullptr);
}

TEST_F(StartupTest, MissingOrBrokenBackgroundEndsStartUpWithTheBox)
{
    std::remove("bg.jp_");
    {
        TForm1 form;
        form.show();
        EXPECT_TRUE(form.StartupFailed());
        EXPECT_NE(form.PieceWindow, nullptr);
    }
    folder.Write("bg.jp_", "GIF89a");
    {
        TForm1 form;
        form.show();
        EXPECT_TRUE(form.StartupFailed());
    }
    const QStringList expected {
        QString::fromStdString("Cannot open file \"" + folder.File("bg.jp_") + "\". No such file or directory."),
        "JPEG error #53.",  // not a JPEG file
    };
    EXPECT_EQ(errors.messages, expected);
}

TEST_F(StartupTest, MissingDefaultPictureLeavesTheDesignedWindowUnshaped)
{
    std::remove("puzzle/washington.jpg");
    folder.Write("settings.dat", "gone.jpg\r\n");
    TForm1 form;
    form.show();
    EXPECT_FALSE(form.StartupFailed());
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_EQ(errors.messages.front().toStdString(),
              "Cannot open file \"" + folder.File("puzzle/washington.jpg") + "\". No such file or directory.");
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(753, 539));
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_TRUE(form.GameStopped);
    EXPECT_FALSE(form.PieceWindow->isVisible());
    form.close();
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n");
}

TEST_F(StartupTest, ReadOnlySettingsKeepTheWindowOpenUntilAWriteSucceeds)
{
    TForm1 form;
    form.show();
    chmod("settings.dat", 0444);
    EXPECT_FALSE(form.close());
    EXPECT_EQ(errors.messages, QStringList {"File access denied."});
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(form.PieceWindow, nullptr) << "nothing is released by a refused close";

    chmod("settings.dat", 0644);
    EXPECT_TRUE(form.close());
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n");
}
