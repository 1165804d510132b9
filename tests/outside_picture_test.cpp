// A picture handed to the game from outside the chooser: the argument that
// names it, a file dropped on the window, and paths the game cannot play.
#include "app/main_window.h"
#include "toolkit/picture_argument.h"
#include "puzzle/picture_grids.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/hostile_formats.h"
#include "tests/support/temp_folder.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>
#include <optional>

using namespace testing_support;

// Checks the ways a picture's path reaches the game without the chooser: taken out of argv,
// dropped on the window, passed to TakePictureFromOutside, or given to StartWithPicture before the
// first show. The tests run inside a temporary folder made current, because the pictures,
// settings.dat and games.dat are named by relative paths. A picture that is taken changes the
// form's ImagePath and grid and is stored in settings.dat, while a refused one must leave all of
// that alone and add a single message to the ErrorRecorder.
TEST(PictureArgument, NamesAPathOrAFileUriAndLeavesArgvWithoutIt)
{
    TempFolder folder;
    ScopedCurrentDir inside(folder.Path());
    struct Case {
        std::vector<std::string> arguments;
        std::optional<std::string> path;
        std::vector<std::string> left;
    };
    // A relative name comes back joined to the current folder, and %C3%A9 turns into the two bytes
    // C3 A9. A URI that names another host is returned as written, yet still leaves argv. In the
    // last case the option is passed over, the first plain argument is taken and "more" stays.
    const Case cases[] = {
        {{"quiltara"}, std::nullopt, {"quiltara"}},
        {{"quiltara", "/p/a b.png"}, "/p/a b.png", {"quiltara"}},
        {{"quiltara", "shot.webp"}, folder.File("shot.webp"), {"quiltara"}},
        {{"quiltara", "file:///p/a%20b%C3%A9.PNG"}, "/p/a b\xC3\xA9.PNG", {"quiltara"}},
        {{"quiltara", "file:///p/%FF.jpg"}, "/p/\xFF.jpg", {"quiltara"}},  // bytes as they are
        {{"quiltara", "file://localhost/p/x.gif"}, "/p/x.gif", {"quiltara"}},
        {{"quiltara", "file://elsewhere/p/x.gif"}, "file://elsewhere/p/x.gif", {"quiltara"}},
        {{"quiltara", "--verbose", "/p/x.bmp", "more"}, "/p/x.bmp", {"quiltara", "--verbose", "more"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> strings = c.arguments;
        std::vector<char*> argv;
        // By reference, since argv must point into the strings themselves; they must not be
        // resized or moved after this.
        for (std::string& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        // Counted from the strings, so the closing null is not included, as in main.
        int argc = static_cast<int>(strings.size());
        EXPECT_EQ(toolkit::TakePictureArgument(argc, argv.data()), c.path) << c.arguments.back();
        // Uses the count as the call left it: with "--verbose" it falls from 4 to 3, and the null
        // is then expected at argv[3].
        std::vector<std::string> left(argv.begin(), argv.begin() + argc);
        EXPECT_EQ(left, c.left) << c.arguments.back();
        EXPECT_EQ(argv[static_cast<std::size_t>(argc)], nullptr);
    }
}

namespace {

// The main window on a 4 x 3 picture with a game under way.
class OutsidePictureTest : public testing::Test {
protected:
    // The form is already constructed when this body runs, so the files have to be written before
    // show().
    OutsidePictureTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        folder.WritePicture("pics/start.jpg", 300, 240);
        folder.Write("settings.dat", "pics/start.jpg\r\n");
        form.show();
        // Milliseconds: a fast tick lets the clock advance within the tests' short waits.
        form.Timer2->setInterval(5);
        form.ImLampClick();
    }

    // Sends the drag's entry and then the drop, both pointing at the same QMimeData, which must
    // outlive them. A failed ASSERT here leaves only this helper, not the calling test.
    void Drop(const std::string& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &enter);
        ASSERT_TRUE(enter.isAccepted()) << "a local file is offered to the window";
        QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &drop);
        RunEventsFor(50);  // the picture is taken once the drop is answered
    }

    // Member order matters: the folder must exist before inside_ enters it, and the form, declared
    // last, is destroyed first, while the folder and the recorder are still there.
    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;

protected:
    TForm1 form;
};

}  // namespace

TEST_F(OutsidePictureTest, ADroppedPngIsTakenAtItsRememberedGridAndTheGameLeftIsKept)
{
    folder.Write("drop/shot.Png", Encoded(CornersPicture(640, 480), "png"));
    const std::string png = folder.File("drop/shot.Png");
    std::vector<puzzle::PictureGrid> grids;
    // 5 x 5 differs from the running 4 x 3 in both directions, so neither count can pass as a
    // leftover.
    puzzle::RememberGrid(grids, png, {5, 5});
    puzzle::WritePictureGridsFile(puzzle::kPictureGridsFile, puzzle::FormatPictureGrids(grids));
    RunEventsFor(30);
    Drop(png);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    EXPECT_EQ(form.ImagePath, png);
    EXPECT_EQ(form.ColCount, 5);
    EXPECT_EQ(form.RowCount, 5);
    EXPECT_EQ(folder.Read("settings.dat"), png + "\r\n");
    EXPECT_NE(folder.Read("games.dat").find("pics/start.jpg"), std::string::npos) << "the game left is kept";
}

TEST_F(OutsidePictureTest, APathTheGameCannotPlayShowsTheBoxAndChangesNothing)
{
    folder.Write("text.png", "\x89PNG\r\n\x1a\nnot really");
    folder.Write("small.png", Encoded(CornersPicture(200, 150), "png"));
    // The header claims 12000 x 9000 pixels over the data of a 30 x 30 picture.
    folder.Write("huge.bmp", WithBmpSize(Encoded(CornersPicture(30, 30), "bmp"), 12000, 9000));
    folder.Write("notes.txt", "hello");
    RunEventsFor(30);
    const int elapsed = form.ElapsedSeconds;
    struct Case { std::string name; bool dropped; };
    const Case cases[] = {
        {"missing.png", false}, {"text.png", true}, {"small.png", false}, {"huge.bmp", true}, {"notes.txt", true},
    };
    for (const Case& c : cases) {
        // Emptied each round so that the count of one below belongs to this case alone.
        errors.messages.clear();
        if (c.dropped)
            Drop(folder.File(c.name));
        else
            form.TakePictureFromOutside(folder.File(c.name));
        EXPECT_EQ(errors.messages.size(), 1) << c.name << ": " << errors.messages.join("|").toStdString();
        EXPECT_EQ(form.ImagePath, "pics/start.jpg") << c.name;
        EXPECT_FALSE(form.GameStopped) << c.name;
        EXPECT_EQ(folder.Read("settings.dat"), "pics/start.jpg\r\n") << c.name;
    }
    RunEventsFor(30);
    EXPECT_GT(form.ElapsedSeconds, elapsed) << "the game went on";
}

// A picture named on the command line is the one the first show lays out,
// at its remembered grid; one the game cannot play leaves the stored picture
// laid out, for its box to be shown over the window afterwards.
TEST(StartPicture, IsLaidOutByTheFirstShowUnlessTheGameCannotPlayIt)
{
    TempFolder folder;
    ScopedCurrentDir inside(folder.Path());
    folder.WritePicture("bg.jp_", 900, 620);
    folder.WritePicture("puzzle/washington.jpg", 640, 480);
    folder.WritePicture("pics/start.jpg", 300, 240);
    folder.Write("shot.png", Encoded(CornersPicture(640, 480), "png"));
    folder.Write("small.png", Encoded(CornersPicture(200, 150), "png"));
    const std::string png = folder.File("shot.png");
    std::vector<puzzle::PictureGrid> grids;
    puzzle::RememberGrid(grids, png, {5, 5});
    puzzle::WritePictureGridsFile(puzzle::kPictureGridsFile, puzzle::FormatPictureGrids(grids));
    struct Case {
        std::string picture;
        bool taken;
    };
    const Case cases[] = {{png, true}, {folder.File("small.png"), false}, {folder.File("missing.png"), false}};
    for (const Case& c : cases) {
        // Written anew each round, because a picture that was taken replaces the stored path.
        folder.Write("settings.dat", "pics/start.jpg\r\n");
        ErrorRecorder errors;
        {
            TForm1 form;
            form.StartWithPicture(c.picture);
            form.show();
            EXPECT_EQ(form.TookStartPicture(), c.taken) << c.picture;
            EXPECT_TRUE(errors.messages.isEmpty()) << c.picture << ": " << errors.messages.join("|").toStdString();
            EXPECT_EQ(form.ImagePath, c.taken ? png : "pics/start.jpg") << c.picture;
            EXPECT_EQ(form.ColCount, c.taken ? 5 : 4) << c.picture;
            // 68 * 5 + 215 = 555 for the taken picture, 68 * 4 + 215 = 487 for the stored one.
            EXPECT_EQ(form.width(), 68 * form.ColCount + 215) << c.picture << ": laid out for its grid at once";
            form.ShowStartPictureRefusal();
            EXPECT_EQ(errors.messages.size(), c.taken ? 0 : 1) << c.picture << ": its box once the window is up";
            form.close();
        }
        // Read after the form is closed and destroyed, so anything it saves on the way out is
        // checked too.
        EXPECT_EQ(folder.Read("settings.dat"), (c.taken ? png : std::string("pics/start.jpg")) + "\r\n") << c.picture;
    }
}
