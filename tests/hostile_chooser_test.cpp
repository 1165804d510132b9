// The image chooser over a folder of hostile pictures, and with a hostile
// background.
#include "app/main_window.h"
#include "ui/error_box.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "chooser/picture_names.h"
#include "chooser/shell_views.h"
#include "play/piece_window.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/hostile_inputs.h"
#include "tests/support/resource_probe.h"
#include "tests/support/temp_folder.h"

#include <QFile>
#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <jerror.h>

using namespace testing_support;

namespace {

// Opens the main window and the image chooser over a temporary folder of broken, forged and odd
// pictures, clicks through them, and checks what is previewed, chosen, stored and reported. The
// fixture builds that folder, works inside it and points the chooser at it; each test then drives
// real forms with simulated clicks. Error texts gather in one shared list, so a test that expects
// an error empties it between cases. The grid size and the picture folder live outside the forms,
// so the fixture sets them before each test. What the main window stores is read back from
// settings.dat after it has closed.
QString JpegError(int code)
{
    // The number comes from libjpeg's own jerror.h, so the expected texts follow the header the
    // tests are built with.
    return "JPEG error #" + QString::number(code) + ".";
}

QStringList Sorted(QStringList names)
{
    // The list arrives by value, so the caller's order is untouched; sorting both sides lets two
    // listings be compared whatever order they came in.
    names.sort();
    return names;
}

// The shipped data folder, with the chooser's picture folder full of
// hostile pictures.
class HostileChooserTest : public testing::Test {
protected:
    HostileChooserTest() : inside_(folder.Path())
    {
        // A relative path: it is found only because the fixture makes the temporary folder the
        // current one.
        folder.Write("settings.dat", "puzzle/washington.jpg\r\n");
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        WriteHostileFolder(folder.File("hostile"));
        // The trailing slash matters: chosen paths are checked as this folder with the file name
        // appended directly.
        chooser::SetPictureFolder(QString::fromStdString(folder.File("hostile/")));
        // These are globals that outlive a form; without the reset a test would start with the
        // grid left by the one before it.
        ChosenGridCols = 0;
        ChosenGridRows = 0;
    }
    // The setting outlives the fixture, while the temporary folder belongs to it, so the next user
    // of the chooser must not inherit this path.
    ~HostileChooserTest() override { chooser::SetPictureFolder(QString()); }

    /// The plain files of the hostile folder that end in ".jpg".
    static QStringList PictureNames()
    {
        QStringList names;
        // A slash means that the picture lies in a subfolder, which the listing of the top folder
        // does not show.
        for (const HostileFile& file : HostilePictures())
            if (file.name.find('/') == std::string::npos)
                names.append(QString::fromStdString(file.name));
        return names;
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    // Declared after the folder, so it is built once the folder exists and destroyed before the
    // folder is.
    ScopedCurrentDir inside_;
};

}  // namespace

// One form takes all the clicks in turn, so the order of the cases is part of the test:
// zero-bytes.jpg comes after a good preview and vanishing.jpg after another, which shows that a
// failure clears what the click before it had put up.
TEST_F(HostileChooserTest, EveryListedPictureIsPreviewedOrReportedAndAFailureLeavesNothingChosen)
{
    folder.Write("hostile/vanishing.jpg", folder.Read("hostile/223x187.jpg"));
    TForm2 form(nullptr);
    form.show();
    // Folders, pipes, devices and dangling links are no files of the list.
    const QStringList listed = Sorted(PictureNames() << "vanishing.jpg");
    // This must succeed before the file is removed below: removed sooner, vanishing.jpg might
    // never be listed and could not be clicked.
    ASSERT_TRUE(WaitUntil([&] { return Sorted(ListedNames(form)) == listed; }))
        << ListedNames(form).join("|").toStdString();
    std::filesystem::remove(folder.File("hostile/vanishing.jpg"));  // gone between the listing and the click

    const QString noJpeg = JpegError(JERR_NO_SOI);
    struct Case {
        QString name;
        QString error;  ///< the box's text; empty for a preview
        QSize preview;
        QString label;
    };
    // The label follows the size of the picture itself, not of its preview. From 81 x 69 each
    // further 71 pixels across and 59 down add one: 152 x 128 gives 2 x 2 and 223 x 187 gives 3 x
    // 3, while 80 x 68, a pixel short both ways, gives 0 x 0. A 640 x 480 picture is previewed at
    // 224 x 168, about the size of the 3 x 3 one, yet gives 8 x 7.
    const Case cases[] = {
        {"223x187.jpg", "", {223, 187}, "3 x 3"},
        {"zero-bytes.jpg", JpegError(JERR_INPUT_EMPTY), {}, ""},
        {"text.jpg", noJpeg, {}, ""},
        // Read by its content: a 40 x 30 PNG, whatever its name says.
        {"png.jpg", "", {40, 30}, "0 x 0"},
        {"first-10-percent.jpg", "", {224, 168}, "8 x 7"},
        {"bad-huffman-table.jpg", JpegError(JERR_BAD_HUFF_TABLE), {}, ""},
        {"first-50-percent.jpg", "", {224, 168}, "8 x 7"},
        {"vanishing.jpg",
         QString::fromStdString("Cannot open file \"" + folder.File("hostile/vanishing.jpg") +
                                "\". No such file or directory."),
         {}, ""},
        {"first-99-percent.jpg", "", {224, 168}, "8 x 7"},
        {"bad-scan-data.jpg", "", {224, 168}, "8 x 7"},
        {"second-frame-after-data.jpg", "", {224, 168}, "8 x 7"},
        {"claims-65500x65500-progressive.jpg", JpegError(JERR_IMAGE_TOO_BIG), {}, ""},
        {"claims-10000x10000-progressive.jpg", JpegError(JERR_IMAGE_TOO_BIG), {}, ""},
        {"claims-10000x10000-progressive-cmyk.jpg", JpegError(JERR_IMAGE_TOO_BIG), {}, ""},
        {"claims-65500x65500.jpg", "", {655, 655}, "10 x 10"},
        {"cmyk.jpg", "", {225, 188}, "4 x 4"},
        {"progressive.jpg", "", {225, 188}, "4 x 4"},
        {"arithmetic.jpg", "", {225, 188}, "4 x 4"},
        {"greyscale.jpg", "", {225, 188}, "4 x 4"},
        {"restart-markers.jpg", "", {225, 188}, "4 x 4"},
        {"1x1.jpg", "", {1, 1}, "0 x 0"},
        {"80x68.jpg", "", {80, 68}, "0 x 0"},
        {"81x69.jpg", "", {81, 69}, "1 x 1"},
        {"152x128.jpg", "", {152, 128}, "2 x 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        // Taken before the click, since a failed picture must leave the grid as it stood, whatever
        // the earlier cases made of it.
        const int colsBefore = ChosenGridCols;
        const int rowsBefore = ChosenGridRows;
        errors.messages.clear();
        // A fresh probe for each case, so that the growth measured belongs to this one click.
        ResourceProbe probe;
        ASSERT_TRUE(probe.Valid());
        ASSERT_TRUE(ClickListed(form, c.name));
        // The preview streams the picture a row at a time, whatever it claims.
        EXPECT_LT(probe.PeakGrowthMegabytes(), 48);
        if (!c.error.isEmpty()) {
            EXPECT_EQ(errors.messages, QStringList {c.error});
            // The picture highlighted cannot be read: no other stands in for it.
            EXPECT_EQ(form.ChosenPath(), TForm2::NoFile);
            EXPECT_TRUE(form.Image1->Picture().isNull());
            EXPECT_EQ(form.Label1->text(), "");
            EXPECT_FALSE(form.ChoiceAcceptable());
            EXPECT_EQ(ChosenGridCols, colsBefore);
            EXPECT_EQ(ChosenGridRows, rowsBefore);
            continue;
        }
        EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
        EXPECT_EQ(form.Image1->size(), c.preview);
        EXPECT_EQ(form.Label1->text(), c.label);
        EXPECT_EQ(form.ChosenPath(), QString::fromStdString(folder.File("hostile/")) + c.name);
        // A preview alone is not enough to accept: 0 x 0, 1 x 1 and 2 x 2 are shown but refused,
        // and 3 x 3 is the smallest grid here that passes.
        EXPECT_EQ(form.ChoiceAcceptable(), c.label == "3 x 3" || c.label == "8 x 7" || c.label == "10 x 10"
                                               || c.label == "4 x 4");
    }
}

TEST_F(HostileChooserTest, AcceptedDamagedOrForgedPicturesAreCutAndStoredWhole)
{
    TForm1 form;
    form.show();
    // Nothing may be recorded at the start, or the exact comparison of messages in the first case
    // would fail for the wrong reason.
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    struct Case { QString name; int cols, rows; };
    const Case cases[] = {
        {"first-10-percent.jpg", 8, 7}, {"bad-scan-data.jpg", 8, 7}, {"claims-65500x65500.jpg", 10, 10},
        {"cmyk.jpg", 4, 4},             {"arithmetic.jpg", 4, 4},    {"restart-markers.jpg", 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ResourceProbe probe;
        // Must be registered before the click on ImSettings, because the chooser opens during that
        // click; the checks after it rely on the choice being made by then.
        ASSERT_TRUE(probe.Valid());
        // A broken picture clicked first chooses nothing; the damaged one after it is taken.
        WhenChooserOpens([&](TForm2& chooser) {
            ASSERT_TRUE(WaitUntil([&] { return ListedNames(chooser).contains(c.name); }));
            ASSERT_TRUE(ClickListed(chooser, "text.jpg"));
            ASSERT_TRUE(ClickListed(chooser, c.name));
            Click(chooser.ImYes);
        });
        Click(form.ImSettings);
        // Exactly one message: the text file is reported, and the damaged or forged picture
        // accepted after it adds none.
        EXPECT_EQ(errors.messages, QStringList {JpegError(JERR_NO_SOI)});
        errors.messages.clear();
        const std::string path = folder.File("hostile/") + c.name.toStdString();
        EXPECT_EQ(form.ImagePath, path);
        EXPECT_EQ(form.ColCount, c.cols);
        EXPECT_EQ(form.RowCount, c.rows);
        // One image for each cell of the grid: 8 x 7 gives 56, 10 x 10 gives 100 and 4 x 4 gives
        // 16.
        EXPECT_EQ(form.ImageList1.Count(), c.cols * c.rows);
        EXPECT_TRUE(form.PieceWindow->isVisible());
        // Twice the bound of a preview alone, since this span covers both clicks in the chooser
        // and the cutting of the pieces.
        EXPECT_LT(probe.PeakGrowthMegabytes(), 96);
    }
    // The close comes before the read because it is what stores the path; only the last accepted
    // picture, restart-markers.jpg, is then in the file.
    EXPECT_TRUE(form.close());
    EXPECT_EQ(folder.Read("settings.dat"), folder.File("hostile/restart-markers.jpg") + "\r\n");
}

TEST_F(HostileChooserTest, PathWithSpacesAndNonAsciiLettersIsChosenStoredAndReadBack)
{
    const std::string place = folder.File("hostile/Bilder f\xC3\xBCr Oma/");
    const std::string name = "\xC3\xA9t\xC3\xA9 \xC3\xA0 la mer.jpg";
    chooser::SetPictureFolder(QFile::decodeName(QByteArray::fromStdString(place)));
    {
        // This form lives in a block of its own, so it is gone before the second one starts, which
        // then has only settings.dat to learn the path from.
        TForm1 form;
        form.show();
        WhenChooserOpens([&](TForm2& chooser) {
            const QString shown = QString::fromUtf8(name.c_str());
            ASSERT_TRUE(WaitForListing(chooser, {shown})) << ListedNames(chooser).join("|").toStdString();
            ASSERT_TRUE(ClickListed(chooser, shown));
            Click(chooser.ImYes);
        });
        Click(form.ImSettings);
        EXPECT_EQ(form.ImagePath, place + name);
        EXPECT_EQ(form.ColCount, 4);
        EXPECT_TRUE(form.close());
    }
    EXPECT_EQ(folder.Read("settings.dat"), place + name + "\r\n");
    TForm1 again;
    again.show();
    EXPECT_EQ(again.ImagePath, place + name);
    // The 300 x 250 picture gives 4 x 4, so 16 pieces show that the stored path was not only read
    // back but also opened and cut.
    EXPECT_EQ(again.ImageList1.Count(), 16);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(HostileChooserTest, PathWithALineBreakIsRefusedAtAcceptWithTheReason)
{
    // settings.dat keeps the path as one line: stored, such a path would come
    // back cut at the next start and be replaced by the default.
    const std::string place = folder.File("breaks/");
    const std::string names[] = {"two\nlines.jpg", "carriage\rreturn.jpg"};
    for (const std::string& name : names)
        folder.WritePicture("breaks/" + name, 300, 250);
    chooser::SetPictureFolder(QString::fromStdString(place));
    TForm1 form;
    form.show();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // Noted inside the callback, between the two clicks, because the chooser is closed again
        // by the time the checks run.
        bool stayedOpen = false;
        WhenChooserOpens([&](TForm2& chooser) {
            const QString shown = QString::fromStdString(name);
            ASSERT_TRUE(WaitUntil([&] { return ListedNames(chooser).contains(shown); }));
            ASSERT_TRUE(ClickListed(chooser, shown));
            Click(chooser.ImYes);
            stayedOpen = chooser.isVisible();
            // The refusal leaves the chooser open, so it has to be dismissed here before the main
            // window can go on to the next name.
            Click(chooser.ImNo);
        });
        Click(form.ImSettings);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(errors.messages, QStringList {ui::ErrorBoxText(chooser::kLineBreakRefusal)});
        errors.messages.clear();
        // The refused path must not reach the main window either: it keeps the picture it started
        // with.
        EXPECT_EQ(form.ImagePath, "puzzle/washington.jpg");
    }
    EXPECT_TRUE(form.close());
    EXPECT_EQ(folder.Read("settings.dat"), "puzzle/washington.jpg\r\n");
}

TEST_F(HostileChooserTest, HostileBackgroundIsReportedAndTheWindowOpensWithoutIt)
{
    const QString noJpeg = JpegError(JERR_NO_SOI);
    struct Case {
        std::string source;
        QString message;  ///< empty when the background decodes
    };
    // The background is held to a stricter rule than the listed pictures: png.jpg, which the
    // chooser previews by its content, is an error here.
    const Case cases[] = {
        {"zero-bytes.jpg", JpegError(JERR_INPUT_EMPTY)},
        {"text.jpg", noJpeg},
        {"png.jpg", noJpeg},
        {"first-10-percent.jpg", ""},
        {"bad-huffman-table.jpg", JpegError(JERR_BAD_HUFF_TABLE)},
        {"bad-scan-data.jpg", ""},
        // Only the window's area is decoded: the claimed size costs nothing.
        {"claims-65500x65500.jpg", ""},
        {"claims-65500x65500-progressive.jpg", JpegError(JERR_IMAGE_TOO_BIG)},
        {"claims-10000x10000-progressive-cmyk.jpg", JpegError(JERR_IMAGE_TOO_BIG)},
        {"cmyk.jpg", ""},
        {"1x1.jpg", ""},
        {kFolderNamedJpg,
         QString::fromStdString("Cannot open file \"" + folder.File("bg.jp_") + "\". Is a directory.")},
        {kPipe, JpegError(JERR_INPUT_EMPTY)},
        {kDeviceLink, noJpeg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Creating a link fails where the name is taken, at first by the fixture's real background
        // and later by the link of the case before. Removing a link leaves its target alone, so
        // the hostile files stay for the other tests' expectations and the cases below.
        std::filesystem::remove(folder.File("bg.jp_"));
        std::filesystem::create_symlink(folder.File("hostile/" + c.source), folder.File("bg.jp_"));
        errors.messages.clear();
        // A new form for each case, as the background is read when the chooser is set up; the link
        // must be in place by now.
        TForm2 form(nullptr);
        form.show();
        EXPECT_TRUE(form.isVisible());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
            EXPECT_FALSE(form.Image4->Picture().isNull());
            // The window's shape comes from the background: with a picture there is a mask and the
            // list is 435 high, without one there is no mask and the list is 336 high.
            EXPECT_FALSE(form.mask().isEmpty());
            EXPECT_EQ(form.ShellListView1->height(), 435);
        } else {
            // The message names bg.jp_, the path that was opened, even where the fault lies in the
            // link's target, as with the folder.
            EXPECT_EQ(errors.messages, QStringList {c.message});
            EXPECT_TRUE(form.Image4->Picture().isNull());
            EXPECT_TRUE(form.mask().isEmpty());
            EXPECT_EQ(form.ShellListView1->height(), 336);
        }
        form.done(TForm2::Cancelled);
    }
}
