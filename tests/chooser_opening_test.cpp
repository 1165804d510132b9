// Where the chooser opens: at the picture being played, chosen and
// previewed with its grid; above it where its folder is gone; and the
// player's Pictures and home folders a click or a key away.
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/opening_place.h"
#include "chooser/picture_folder.h"
#include "chooser/shell_views.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <filesystem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// Pins the picture folder to the temporary puzzle folder and clears the chosen grid before a test,
// then puts the folder and HOME back afterwards, as these settings live outside the fixture and
// would leak into the next test.
class ChooserOpeningTest : public testing::Test {
protected:
    ChooserOpeningTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/shipped.jpg", 300, 250);
        chooser::SetPictureFolder(QString::fromStdString(folder.File("puzzle/")));
        // With both at 0, no grid chosen in an earlier test can carry over into the chooser.
        ChosenGridCols = 0;
        ChosenGridRows = 0;
    }
    ~ChooserOpeningTest() override
    {
        chooser::SetPictureFolder(QString());
        qunsetenv("HOME");
        if (!home_.isEmpty())
            qputenv("HOME", home_);
    }

    QString Shown(const TForm2& form) const { return form.ShellTreeView1->SelectedFolder(); }
    QString Path(const std::string& name) const { return QString::fromStdString(folder.File(name)); }

    TempFolder folder;
    ErrorRecorder errors;
    // Read while the fixture is being constructed, before a test can change HOME, so the
    // destructor has the real value to put back.
    QByteArray home_ = qgetenv("HOME");

private:
    ScopedCurrentDir inside_;
};

// Alt and the key, sent where the focus would be.
void PressKey(QWidget* to, Qt::Key key)
{
    // sendEvent delivers the key before it returns and does not take ownership, so the event can
    // live on the stack and the caller can check the result at once.
    QKeyEvent press(QEvent::KeyPress, key, Qt::AltModifier);
    QApplication::sendEvent(to, &press);
}

}  // namespace

TEST_F(ChooserOpeningTest, OpensAtTheCurrentPictureChosenAndPreviewedWithItsGrid)
{
    folder.WritePicture("trips/sea/a.jpg", 400, 300);
    folder.WritePicture("trips/sea/b.jpg", 640, 480);
    chooser::SetPictureFolder(QString());  // the folder no longer pinned, as in the game
    TForm2 form(nullptr);
    // Set before show(), which already previews the current picture. A 640 x 480 picture would
    // otherwise be cut 8 x 7, so a label of 4 x 4 shows that this function was asked.
    form.GridProposedFor = [](const std::string&) { return puzzle::GridSize {4, 4}; };
    form.CurrentPicture = folder.File("trips/sea/b.jpg");
    form.show();
    EXPECT_EQ(Shown(form), Path("trips/sea"));
    EXPECT_EQ(ListedNames(form), (QStringList {"a.jpg", "b.jpg"}));
    EXPECT_EQ(form.ShellListView1->SelectedPath(), Path("trips/sea/b.jpg"));
    EXPECT_EQ(form.ChosenPath(), Path("trips/sea/b.jpg"));
    EXPECT_FALSE(form.Image1->Picture().isNull());
    EXPECT_EQ(form.Label1->text(), "4 x 4") << "the grid it was last played at";
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(ChooserOpeningTest, AGoneFolderOpensTheNearestAboveAndTheShippedPictureTheProgramsFolder)
{
    std::filesystem::create_directories(folder.File("trips/empty"));
    chooser::SetPictureFolder(QString());
    {
        TForm2 form(nullptr);
        // Neither sea nor deep exists, so the search climbs two levels to trips, which the test
        // has made.
        form.CurrentPicture = folder.File("trips/sea/deep/b.jpg");
        form.show();
        EXPECT_EQ(Shown(form), Path("trips"));
        EXPECT_EQ(form.ChosenPath(), TForm2::NoFile);
    }
    {
        // Its folder is there, the picture gone: the folder, nothing chosen.
        TForm2 form(nullptr);
        // The path is resolved against the current directory, which the fixture has set to the
        // temporary folder.
        form.CurrentPicture = "trips/empty/gone.jpg";  // relative, from the player's folder
        form.show();
        EXPECT_EQ(Shown(form), Path("trips/empty"));
        EXPECT_EQ(form.ChosenPath(), TForm2::NoFile);
    }
    chooser::SetPictureFolder(Path("puzzle/"));  // the program's own, which tests have not
    {
        TForm2 form(nullptr);
        form.show();
        EXPECT_EQ(Shown(form), Path("puzzle"));
        EXPECT_EQ(form.ChosenPath(), TForm2::NoFile) << "as it always opened";
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    // The climb ends at the root, so a path with no existing part still gives a folder that can be
    // opened.
    EXPECT_EQ(chooser::NearestExistingFolder("/no-such-folder-here/at/all"), "/");
}

TEST_F(ChooserOpeningTest, PicturesAndHomeAreAClickOrAKeyAway)
{
    folder.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Photos\"\n");
    folder.WritePicture("home/Photos/p.jpg", 300, 250);
    qputenv("HOME", QByteArray::fromStdString(folder.File("home")));
    // If this were set, the desktop's folder list would be looked up there instead of in .config
    // under the HOME set above.
    qunsetenv("XDG_CONFIG_HOME");
    TForm2 form(nullptr);
    form.show();
    ASSERT_EQ(Shown(form), Path("puzzle"));
    // Left of the tick, clear of every designed control.
    for (const QWidget* control : {static_cast<QWidget*>(form.ImYes), static_cast<QWidget*>(form.Image1),
                                   static_cast<QWidget*>(form.Label1)}) {
        EXPECT_FALSE(form.PicturesButton->geometry().intersects(control->geometry()));
        EXPECT_FALSE(form.HomeButton->geometry().intersects(control->geometry()));
    }
    EXPECT_GE(form.PicturesButton->x(), 447) << "inside the preview part's outline";

    Click(form.PicturesButton);
    EXPECT_EQ(Shown(form), Path("home/Photos"));
    // The folder is selected at once, but its files may be listed later, hence the wait.
    EXPECT_TRUE(WaitForListing(form, {"p.jpg"}));
    Click(form.HomeButton);
    EXPECT_EQ(Shown(form), Path("home"));

    // The keys go to three different controls, so they must work wherever the focus is. They
    // alternate between the two folders, so a key that did nothing would leave the wrong one
    // selected.
    PressKey(form.ShellListView1, Qt::Key_P);
    EXPECT_EQ(Shown(form), Path("home/Photos"));
    PressKey(form.ShellTreeView1, Qt::Key_Home);
    EXPECT_EQ(Shown(form), Path("home"));
    PressKey(form.WholePictureBox, Qt::Key_P);
    EXPECT_EQ(Shown(form), Path("home/Photos"));

    // A Pictures folder the desktop names but nobody made: the nearest above.
    folder.Write("home/.config/user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Missing/Pics\"\n");
    // The rewritten list counts without a new form or any reset. Missing does not exist under
    // home, so the answer climbs from Missing/Pics to home itself.
    EXPECT_EQ(chooser::PicturesFolder(), folder.File("home"));
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}
