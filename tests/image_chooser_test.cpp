/*
 * Drives the picture chooser window TForm2 with mouse and key events against temporary folders,
 * and checks its layout, its listing, the preview, what accepting or cancelling leaves behind, and
 * renaming. The fixture builds a data folder, makes it the current directory and points the
 * chooser at its puzzle folder. Most tests write pictures, show a form, wait for the expected
 * names to be listed and click one, which sets the preview, the label, ChosenPath and the grid
 * counts. ChosenGridCols, ChosenGridRows and the picture folder are shared across forms, so the
 * fixture sets them anew for each test. Error texts are collected in errors.messages.
 */
#include "toolkit/contrast.h"
#include "toolkit/jpeg_file.h"
#include "toolkit/nearest_stretch.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/file_list_model.h"
#include "chooser/folder_tree_model.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "chooser/preview_fit.h"
#include "chooser/shell_views.h"
#include "toolkit/file_names.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QCheckBox>
#include <cstdio>
#include <QKeyEvent>
#include <QLabel>
#include <filesystem>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <jerror.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// A data folder with the background and a picture folder, which the chooser
// opens at.
class ImageChooserTest : public testing::Test {
protected:
    // Members are built in declaration order, so folder exists when inside_ takes its path. The
    // body then fills the folder before a test can construct a form.
    ImageChooserTest() : inside_(folder.Path())
    {
        // Larger than the 690 x 437 window in both directions, so a test can tell a background
        // decoded to the window's size from one decoded whole.
        folder.WritePicture("bg.jp_", 900, 620);
        std::filesystem::create_directories(folder.File("puzzle"));
        // A setting that outlives this object: it must be set before a TForm2 is built, as the
        // form opens at it.
        chooser::SetPictureFolder(PictureFolder());
        // The counts outlive a form, so a test that ran before could leave 8 x 7 here. The accept
        // test relies on finding 0 in its first opening.
        ChosenGridCols = 0;
        ChosenGridRows = 0;
    }
    // Drops the path to this test's temporary folder, so that the setting does not carry it into
    // the next test.
    ~ImageChooserTest() override { chooser::SetPictureFolder(QString()); }

    // Ends with a slash, so PicturePath can put a file name straight behind it.
    QString PictureFolder() const { return QString::fromStdString(folder.File("puzzle/")); }
    QString PicturePath(const char* name) const { return QString::fromStdString(folder.File("puzzle/") + name); }

    /// A picture that gives exactly a cols x rows grid.
    std::string GridPicture(int cols, int rows)
    {
        // Inverts the rule cols = (width - 10) / 71 and rows = (height - 10) / 59, rounded down.
        // For 8 x 7 this writes a 578 x 423 picture named 8x7.jpg: 568 / 71 is 8 and 413 / 59 is
        // 7, both without remainder, so one pixel less on a side would lose a column or row.
        // Counts above 10 do not come back, since the grid stops at 10 x 10.
        const std::string name = std::to_string(cols) + "x" + std::to_string(rows) + ".jpg";
        folder.WritePicture("puzzle/" + name, 71 * cols + 10, 59 * rows + 10);
        return name;
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    // Must stay declared after folder, from whose path it is built. It is also destroyed before
    // folder, in reverse order.
    ScopedCurrentDir inside_;
};

// Reads the colour from the palette role that a QLabel draws its text with, so a colour given by a
// style sheet would not show up here.
QColor TextColour(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

}  // namespace

TEST_F(ImageChooserTest, OpensShapedWithTheOutlinedBackgroundAtThePictureFolder)
{
    folder.WritePicture("puzzle/a.jpg", 100, 100);
    // Folders that fill in above the picture folder after it is selected.
    for (int i = 0; i < 40; ++i)
        std::filesystem::create_directories(folder.File("folder" + std::to_string(100 + i)));
    TForm2 form(nullptr);
    // Asked before show(), so the position has to come from the constructor.
    EXPECT_EQ(form.pos(), QPoint(236, 185));
    form.show();
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();

    EXPECT_EQ(form.windowTitle(), "Puzzle Settings");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.size(), QSize(690, 437));
    // Two separate pieces with a see-through gap of 20 pixels between them: the left one covers x
    // 0 to 424, the right one starts at 445, and 425 + 20 + 245 gives the full width of 690.
    EXPECT_EQ(form.mask(), QRegion(0, 0, 425, 437) + QRegion(445, 0, 245, 437));
    EXPECT_EQ(form.ShellTreeView1->geometry(), QRect(1, 1, 201, 435));
    // The tree covers x 1 to 201 and the list begins at 201, so they share one column. The list
    // ends at 423, which leaves a one-pixel border inside the 425 wide left piece.
    EXPECT_EQ(form.ShellListView1->geometry(), QRect(201, 1, 223, 435));
    EXPECT_EQ(form.ImYes->pos(), QPoint(512, 384));
    EXPECT_EQ(form.ImNo->pos(), QPoint(571, 384));
    EXPECT_EQ(form.ChosenPath(), "no_file");
    EXPECT_FALSE(form.Label2->isVisible());

    // The background picture with a one-pixel black outline, pixels x 446..688
    // and y 1..435; the test background is nowhere black.
    const QImage& face = form.Image4->Picture();
    // Only what the window shows of it is decoded.
    ASSERT_EQ(face.size(), QSize(690, 437));
    EXPECT_EQ(form.Image4->geometry(), QRect(0, 0, 690, 437));
    for (QPoint on : {QPoint(446, 1), QPoint(688, 1), QPoint(446, 435), QPoint(688, 435), QPoint(560, 1),
                      QPoint(560, 435), QPoint(446, 200), QPoint(688, 200)})
        EXPECT_EQ(face.pixel(on), qRgb(0, 0, 0)) << on.x() << "," << on.y();
    // Neighbours of the line on its outer and inner side, which pin its width to one pixel: at the
    // top left corner, (446, 1) is black while (445, 1), (446, 0) and (447, 2) are not.
    for (QPoint off : {QPoint(445, 1), QPoint(689, 1), QPoint(446, 0), QPoint(446, 436), QPoint(447, 2),
                       QPoint(687, 434), QPoint(560, 200)})
        EXPECT_NE(face.pixel(off), qRgb(0, 0, 0)) << off.x() << "," << off.y();

    // The tree is opened down to the picture folder, which the list shows.
    const QString pictures = QString::fromStdString(folder.File("puzzle"));
    EXPECT_EQ(form.ShellTreeView1->SelectedFolder(), pictures);
    const QModelIndex selected = form.ShellTreeView1->currentIndex();
    // Climbs from the selected folder to the top of the model, where parent() gives an invalid
    // index and ends the loop. One collapsed ancestor would hide the selection.
    for (QModelIndex up = selected.parent(); up.isValid(); up = up.parent())
        EXPECT_TRUE(form.ShellTreeView1->isExpanded(up)) << up.data().toString().toStdString();
    // Two levels above puzzle is the folder that holds the temporary folder, so the model mirrors
    // the real path rather than starting at the data folder.
    EXPECT_EQ(form.ShellTreeView1->Model()->filePath(selected.parent().parent()),
              QString::fromStdString(std::filesystem::path(folder.Path()).parent_path().string()));
    EXPECT_TRUE(WaitForListing(form, {"a.jpg"})) << ListedNames(form).join("|").toStdString();
    // Waits for 41 rows, the 40 numbered folders and puzzle itself. They sort before puzzle and
    // push it down as they load, so a tree that scrolled to it just once, before they arrived,
    // would leave it out of view.
    EXPECT_TRUE(WaitUntil([&] {
        const chooser::ShellTreeView* tree = form.ShellTreeView1;
        return tree->Model()->rowCount(selected.parent()) == 41
               && tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex()));
    })) << "the selected folder is in sight once its neighbours have loaded "
        << form.ShellTreeView1->Model()->rowCount(selected.parent()) << " "
        << form.ShellTreeView1->visualRect(form.ShellTreeView1->currentIndex()).y() << " "
        << form.ShellTreeView1->viewport()->height();
}

TEST_F(ImageChooserTest, ListsPictureEndingsInAnyLetterCaseOfVisibleFilesSortedByName)
{
    // Near misses sit among the matches: "jpg" has no dot, "d.jpg.txt" ends otherwise,
    // ".hidden.jpg" is hidden and "sub.jpg" is a folder. The files hold just "x", so a listing
    // that looked at content would drop the expected ones too.
    for (const char* name : {"b.jpg", "a.jpeg", "photo.JPG", "c.Jpeg", "notes.txt", "d.jpg.txt", ".hidden.jpg",
                             "z.jpg", "jpg", "sub.jpg/inside.jpg", "shot.Png", "e.webp"})
        folder.Write(std::string("puzzle/") + name, "x");
    TForm2 form(nullptr);
    form.show();
    EXPECT_TRUE(WaitForListing(form, {"a.jpeg", "b.jpg", "c.Jpeg", "e.webp", "photo.JPG", "shot.Png", "z.jpg"}))
        << ListedNames(form).join("|").toStdString();

    // The item filter on its own, folders included.
    EXPECT_TRUE(TForm2::ShellListView1AddFolder("photo.jpeg", false));
    EXPECT_TRUE(TForm2::ShellListView1AddFolder("photo.JPG", false));
    EXPECT_FALSE(TForm2::ShellListView1AddFolder("photo.txt", false));
    EXPECT_TRUE(TForm2::ShellListView1AddFolder("holiday", true));

    // Another folder chosen in the tree fills the list anew, by the same rule.
    folder.Write("other/x.jpg", "x");
    // The capital Y tests the sort order: by character code it would come before x.jpg, while the
    // list is expected to ignore case.
    folder.Write("other/Y.JPEG", "x");
    folder.Write("other/z.txt", "x");
    form.ShellTreeView1->SetPath(QString::fromStdString(folder.File("other")));
    EXPECT_TRUE(WaitForListing(form, {"x.jpg", "Y.JPEG"})) << ListedNames(form).join("|").toStdString();
}

TEST_F(ImageChooserTest, EntriesAreTypedByNameAndKindWithoutReadingThem)
{
    // A picture under a name that says nothing: typing it by its content
    // would mean opening and reading every such file.
    folder.WritePicture("puzzle/notes", 100, 100);
    folder.WritePicture("puzzle/a.jpg", 100, 100);
    // Reading this one waits for the kernel's next message, and takes it
    // away from the system's log. Only root may open it.
    const bool kernelLog = geteuid() == 0 && std::filesystem::exists("/proc/kmsg");
    // The link is made for root alone. For other users an attempt to read it would fail at once
    // and prove nothing.
    if (kernelLog)
        std::filesystem::create_symlink("/proc/kmsg", folder.File("puzzle/kernel-log"));
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {"a.jpg"})) << ListedNames(form).join("|").toStdString();
    const chooser::FileListModel* files = form.ShellListView1->Model();
    // Returns a listed file's type text after asking for its icon. It uses EXPECT and an early
    // return because a fatal ASSERT cannot be used in a lambda that returns a value. The return is
    // needed: a missing name would otherwise pass a negative row on to the model.
    const auto typeOf = [&](const char* name) {
        const int row = files->RowNamed(QString::fromUtf8(name));
        EXPECT_GE(row, 0) << name << " is among the folder's files";
        if (row < 0)
            return std::string();
        // The icon itself is thrown away. The request is made as a view makes it when painting, so
        // a model that read the file to choose an icon would be caught here as well.
        files->data(files->index(row), Qt::DecorationRole);
        return files->Type(row).toStdString();
    };
    EXPECT_EQ(typeOf("a.jpg"), "JPEG image");
    // The file is a real JPEG, so this type could come just from its content.
    EXPECT_NE(typeOf("notes"), "JPEG image");
    if (kernelLog) {
        // The exact text is left open. What counts is that the call returns, since reading the
        // link's target would block until the kernel logs something.
        EXPECT_FALSE(typeOf("kernel-log").empty());
    }
}

TEST_F(ImageChooserTest, PreviewPlacesStretchesAndLabelsEveryPictureAsDesigned)
{
    // The expected sizes are whole percentages of the source, the largest that stay within 225 x
    // 285. For 640 x 480 that is 35 percent, giving 224 x 168, as 36 would be 230 wide. 225 x 285
    // stays as it is, while one more row of pixels brings 99 percent, 223 x 283. Halves go to the
    // even number: 95 percent of 230 is 218.5 and becomes 218. 30000 x 100 stops at 1 percent, 300
    // x 1, although that is wider than 225.
    struct Case { int width, height; QRect preview; const char* label; bool grey; };
    const Case cases[] = {
        {640, 480, {456, 50, 224, 168}, "8 x 7", false},   {480, 640, {463, 50, 211, 282}, "6 x 10", false},
        {225, 285, {455, 50, 225, 285}, "3 x 4", false},   {225, 286, {457, 50, 223, 283}, "3 x 4", false},
        {230, 300, {459, 50, 218, 285}, "3 x 4", false},   {445, 100, {457, 50, 222, 50}, "6 x 1", true},
        {800, 600, {456, 50, 224, 168}, "10 x 10", false}, {200, 150, {468, 50, 200, 150}, "2 x 2", true},
        {30000, 100, {418, 50, 300, 1}, "10 x 1", true},
    };
    QStringList names;
    for (const Case& c : cases) {
        names.append(QStringLiteral("p%1x%2.jpg").arg(c.width).arg(c.height));
        folder.WritePicture("puzzle/" + names.back().toStdString(), c.width, c.height);
    }
    // The list is in text order, not in order of size: p30000x100.jpg comes between p230x300.jpg
    // and p445x100.jpg.
    names.sort();
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, names)) << ListedNames(form).join("|").toStdString();

    for (const Case& c : cases) {
        const QString name = QStringLiteral("p%1x%2.jpg").arg(c.width).arg(c.height);
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ClickListed(form, name));
        EXPECT_EQ(form.Image1->geometry(), c.preview);
        // Built from a full decode, so a preview that decoded at reduced scale or showed just a
        // part would differ in its pixels.
        const QImage expected =
            toolkit::StretchNearest(toolkit::DecodeJpeg(folder.File("puzzle/" + name.toStdString())), c.preview.size());
        EXPECT_EQ(form.Image1->Picture(), expected) << "the whole picture, nearest-neighbour";

        EXPECT_EQ(form.Label1->text(), c.label);
        // A grid too small to play is greyed, in a grey that reads on the background under it.
        const QColor ink = TextColour(form.Label1);
        // The grey cases are those with fewer than three columns or rows: 6 x 1, 2 x 2 and 10 x 1.
        // The contrast is measured against the average background colour under the label, so it
        // depends on where the label stands.
        if (c.grey) {
            EXPECT_TRUE(ink.red() == ink.green() && ink.green() == ink.blue() && ink != QColor(0, 0, 0)) << "a grey";
            EXPECT_GE(toolkit::ContrastRatio(ink, toolkit::AverageColour(form.Image4->Picture(), form.Label1->geometry())),
                      5.09);
        } else {
            EXPECT_EQ(ink, QColor(0, 0, 0));
        }
        EXPECT_EQ(form.Label1->pos(), QPoint(chooser::CentredInPreviewPart(form.Label1->width()), 345));
        EXPECT_EQ(form.Label1->width(), form.Label1->sizeHint().width()) << "fitted to its text";
        // The shared counts must agree with the text on the label, including the limit of ten: 800
        // is wide enough for 11 columns, and both say 10.
        EXPECT_EQ(QStringLiteral("%1 x %2").arg(ChosenGridCols).arg(ChosenGridRows), c.label);
        EXPECT_EQ(form.ChosenPath(), PicturePath(name.toUtf8().constData()));
    }
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(ImageChooserTest, APictureThatDecodesWholeIsPreviewedBesideTheWindowAndALaterClickWins)
{
    // A PNG decodes whole before it is scaled: the click returns at once and
    // the preview follows; a later click's picture is never replaced by it.
    QImage photo(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
    ASSERT_TRUE(photo.save(QString::fromStdString(folder.File("puzzle/a-large.png")), "PNG"));
    folder.WritePicture("puzzle/b-small.jpg", 640, 480);
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {"a-large.png", "b-small.jpg"})) << ListedNames(form).join("|").toStdString();

    chooser::ShellListView* list = form.ShellListView1;
    // Presses and releases at the middle of a row without waiting, so the caller sees the state
    // right after the click. The row is looked up under the list's root index, since the view
    // shows the children of one folder.
    auto press = [&](int row) {
        const QRect item = list->visualRect(list->model()->index(row, 0, list->rootIndex()));
        Press(list->viewport(), item.center());
        Release(list->viewport(), item.center());
    };
    press(0);
    EXPECT_TRUE(form.PreviewPending()) << "the PNG was decoded while the window waited";
    EXPECT_EQ(form.ChosenPath(), TForm2::NoFile) << "nothing stands chosen before its preview";
    // The events have to run for the finished preview to reach the form. Until then the path stays
    // at NoFile.
    ASSERT_TRUE(WaitUntil([&] { return !form.PreviewPending(); }));
    EXPECT_EQ(form.ChosenPath(), PicturePath("a-large.png"));
    // 7 percent of 3000 x 2000, as 8 percent would be 240 wide. Both grid counts would pass ten
    // and are held there.
    EXPECT_EQ(form.Image1->geometry(), QRect(463, 50, 210, 140));
    EXPECT_EQ(form.Label1->text(), "10 x 10");

    // Starts the slow decode a second time, and no events run before the next click, so its result
    // is still outstanding when the JPEG is chosen.
    press(0);
    press(1);  // before the PNG is done
    EXPECT_FALSE(form.PreviewPending()) << "a JPEG is previewed at once";
    // Gives the superseded PNG time to finish and deliver its result. Without this wait the checks
    // below would pass simply because nothing had arrived yet.
    RunEventsFor(1500);
    EXPECT_EQ(form.ChosenPath(), PicturePath("b-small.jpg")) << "the earlier click's preview replaced the later one";
    EXPECT_EQ(form.Label1->text(), "8 x 7");
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

TEST_F(ImageChooserTest, AcceptNeedsAPictureOfThreeByThreePreviewedInThisOpening)
{
    // The names 2x2.jpg and 8x7.jpg sort in this order. The first gives too few cells to accept,
    // the second enough.
    const QString small = QString::fromStdString(GridPicture(2, 2));
    const QString big = QString::fromStdString(GridPicture(8, 7));
    // The second round builds a new form while the shared counts still hold an acceptable 8 x 7. A
    // form that judged by those counts alone would accept before anything was clicked.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        TForm2 form(nullptr);
        form.show();
        ASSERT_TRUE(WaitForListing(form, {small, big}));
        // The counts of the first opening are still 8 x 7 in the second.
        EXPECT_EQ(ChosenGridCols, opening == 1 ? 0 : 8);

        // The empty name stands for a press on ImYes before any picture is clicked. It has to come
        // first, while this form has nothing chosen.
        for (const QString& refused : {QString(), small}) {
            if (!refused.isEmpty()) {
                ASSERT_TRUE(ClickListed(form, refused));
            }
            Press(form.ImYes, {20, 20});
            EXPECT_EQ(form.ImYes->pos(), QPoint(512, 384)) << "no pressed look: " << refused.toStdString();
            Release(form.ImYes, {20, 20});
            EXPECT_TRUE(form.isVisible()) << refused.toStdString();
        }

        ASSERT_TRUE(ClickListed(form, big));
        Press(form.ImYes, {20, 20}, Qt::RightButton);
        // The pressed look is a shift by 2 pixels right and down, from (512, 384) to (514, 386).
        // It appears for the right button too, once an acceptable picture is chosen.
        EXPECT_EQ(form.ImYes->pos(), QPoint(514, 386));
        Release(form.ImYes, {20, 20}, Qt::RightButton);
        EXPECT_EQ(form.ImYes->pos(), QPoint(512, 384));
        EXPECT_TRUE(form.isVisible()) << "only a left click accepts";

        Press(form.ImYes, {20, 20});
        Release(form.ImYes, {20, 20});
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), TForm2::Accepted);
        EXPECT_EQ(form.ChosenPath(), PicturePath(big.toUtf8().constData()));
        EXPECT_EQ(form.ImYes->pos(), QPoint(512, 384));
    }
}

TEST_F(ImageChooserTest, NoAndTheSystemCloseCancel)
{
    // 5 x 5 could be accepted, so a Cancelled result below comes from the way the window is closed
    // and not from a lack of choice.
    const QString picture = QString::fromStdString(GridPicture(5, 5));
    {
        TForm2 form(nullptr);
        form.show();
        ASSERT_TRUE(WaitForListing(form, {picture}));
        ASSERT_TRUE(ClickListed(form, picture));
        Press(form.ImNo, {20, 20}, Qt::MiddleButton);
        EXPECT_EQ(form.ImNo->pos(), QPoint(573, 386)) << "pressed look without a condition";
        Release(form.ImNo, {20, 20}, Qt::MiddleButton);
        EXPECT_TRUE(form.isVisible());
        Click(form.ImNo);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), TForm2::Cancelled);
    }
    {
        // A new form, so the result cannot be left over from the click on ImNo above.
        TForm2 form(nullptr);
        form.show();
        ASSERT_TRUE(WaitForListing(form, {picture}));
        ASSERT_TRUE(ClickListed(form, picture));
        EXPECT_TRUE(form.close());
        EXPECT_EQ(form.result(), TForm2::Cancelled);
    }
}

TEST_F(ImageChooserTest, SurfaceBackgroundAndPreviewMoveTheWindowButControlsDoNot)
{
    const QString picture = QString::fromStdString(GridPicture(5, 5));
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {picture}));
    ASSERT_TRUE(ClickListed(form, picture));

    // Drags by 30 x 20 from the middle of `grabbed`; the offscreen platform
    // has no window manager, so the window follows the pointer itself.
    auto dragBy30x20 = [&](QWidget* grabbed) {
        // The grab point is kept in screen coordinates and mapped afresh for each event, because
        // the widget moves with its window. For the form, the press is at (344, 218) and the move
        // at (374, 238); once the window has followed, the release maps to (344, 218) again.
        // Reusing the move's local point would describe a second drag.
        const QPoint grab = grabbed->mapToGlobal(grabbed->rect().center());
        Press(grabbed, grabbed->mapFromGlobal(grab));
        MoveHeld(grabbed, grabbed->mapFromGlobal(grab + QPoint(30, 20)));
        Release(grabbed, grabbed->mapFromGlobal(grab + QPoint(30, 20)));
    };
    for (QWidget* surface : {static_cast<QWidget*>(&form), static_cast<QWidget*>(form.Image4),
                             static_cast<QWidget*>(form.Image1)}) {
        const QPoint before = form.pos();
        dragBy30x20(surface);
        EXPECT_EQ(form.pos(), before + QPoint(30, 20)) << surface->metaObject()->className();
    }
    for (QWidget* control : {static_cast<QWidget*>(form.Label1), static_cast<QWidget*>(form.ImNo)}) {
        const QPoint before = form.pos();
        const QPoint middle = control->rect().center();
        // The right button is used since a left click on ImNo would close the window before its
        // position could be compared.
        Press(control, middle, Qt::RightButton);
        MoveHeld(control, middle + QPoint(30, 20), Qt::RightButton);
        Release(control, middle + QPoint(30, 20), Qt::RightButton);
        EXPECT_EQ(form.pos(), before) << control->metaObject()->className();
    }
}

TEST_F(ImageChooserTest, MissingBackgroundIsReportedAndTheWindowOpensUnshaped)
{
    // Must happen before the form is built: the fixture's constructor has already written the
    // file.
    std::filesystem::remove(folder.File("bg.jp_"));
    TForm2 form(nullptr);
    form.show();
    EXPECT_EQ(errors.messages,
              QStringList {QString::fromStdString("Cannot open file \"" + folder.File("bg.jp_") +
                                                  "\". No such file or directory.")});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Image4->Picture().isNull());
    EXPECT_TRUE(form.mask().isEmpty());
    // 336 is the height without the shaping, against 435 in a window that opened fully. With the
    // tree left at its root, this shows that a failed background also ends the steps after it.
    EXPECT_EQ(form.ShellTreeView1->height(), 336);
    EXPECT_EQ(form.ShellListView1->height(), 336);
    EXPECT_EQ(form.ShellTreeView1->SelectedFolder(), QString()) << "the tree stays at its root";
    EXPECT_EQ(form.ImYes->pos(), QPoint(512, 384));
}

TEST_F(ImageChooserTest, MissingPictureFolderIsReportedAndTheWindowOpensUnshaped)
{
    const QString missing = QString::fromStdString(folder.File("gone/"));
    // Replaces the folder set by the fixture, whose destructor clears this one as well.
    chooser::SetPictureFolder(missing);
    TForm2 form(nullptr);
    form.show();
    EXPECT_EQ(errors.messages, QStringList {"Error setting path: \"" + missing + "\""}) << "no full stop";
    EXPECT_TRUE(form.isVisible());
    // The background is loaded before the folder is selected, so it survives this failure, while
    // the mask and the taller lists, which come later, are left out.
    EXPECT_FALSE(form.Image4->Picture().isNull());
    EXPECT_TRUE(form.mask().isEmpty());
    EXPECT_EQ(form.ShellTreeView1->height(), 336);
    EXPECT_EQ(form.ShellListView1->height(), 336);
}

TEST_F(ImageChooserTest, KeysChooseAsAClickAndAPictureThatCannotBeReadLeavesNothingChosen)
{
    const QString small = QString::fromStdString(GridPicture(4, 6));
    const QString big = QString::fromStdString(GridPicture(8, 7));
    folder.Write("puzzle/broken.jpg", "hello, I am not a picture\n");
    folder.WritePicture("puzzle/gone.jpg", 300, 300);
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {small, big, "broken.jpg", "gone.jpg"}));
    std::filesystem::remove(folder.File("puzzle/gone.jpg"));  // vanishes while listed
    ASSERT_TRUE(ClickListed(form, small));
    // The file holds plain text, so libjpeg stops at its first bytes, which are not the marker
    // that starts a JPEG.
    const QString brokenError = "JPEG error #" + QString::number(JERR_NO_SOI) + ".";
    const QString goneError = QString::fromStdString("Cannot open file \"" + folder.File("puzzle/gone.jpg")
                                                     + "\". No such file or directory.");

    // Each arrow highlights the next item; what is highlighted is what is
    // previewed, labelled and taken, or nothing when it cannot be read.
    struct Step {
        Qt::Key key;
        QString highlighted;
        QString label;  ///< empty: nothing chosen
        QString error;
    };
    // The listing is 4x6.jpg, 8x7.jpg, broken.jpg, gone.jpg, and the walk starts on the first.
    // Going back up to broken.jpg expects its error a second time, and the last two steps check
    // that a readable picture can be chosen again after failures.
    const Step steps[] = {
        {Qt::Key_Down, big, "8 x 7", ""},
        {Qt::Key_Down, "broken.jpg", "", brokenError},
        {Qt::Key_Down, "gone.jpg", "", goneError},
        {Qt::Key_Up, "broken.jpg", "", brokenError},
        {Qt::Key_Home, small, "4 x 6", ""},
        {Qt::Key_Down, big, "8 x 7", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.highlighted.toStdString());
        // Each step compares the whole list of messages, so those of the step before have to go
        // first.
        errors.messages.clear();
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
        // sendEvent returns after the key is handled, and a JPEG is previewed at once, so the
        // checks need no waiting.
        QApplication::sendEvent(form.ShellListView1, &press);
        ASSERT_EQ(form.ShellListView1->SelectedPath(), PicturePath(step.highlighted.toUtf8().constData()));
        EXPECT_EQ(errors.messages, step.error.isEmpty() ? QStringList() : QStringList {step.error});
        EXPECT_EQ(form.Label1->text(), step.label);
        if (step.label.isEmpty()) {
            EXPECT_EQ(form.ChosenPath(), TForm2::NoFile);
            // The earlier picture must vanish along with the path. A preview left standing would
            // show something that ImYes does not take.
            EXPECT_TRUE(form.Image1->Picture().isNull());
            continue;
        }
        EXPECT_EQ(form.ChosenPath(), PicturePath(step.highlighted.toUtf8().constData()));
        // The preview is the highlighted picture's, shrunk as a click shows it.
        const QImage picture = toolkit::DecodeJpeg(folder.File("puzzle/" + step.highlighted.toStdString()));
        // The source size goes through the chooser's own fitting function. The numbers it should
        // give are pinned by the table in the preview test.
        const chooser::PreviewFit fit = chooser::FitPreview(picture.width(), picture.height());
        EXPECT_EQ(form.Image1->size(), QSize(fit.width, fit.height));
    }

    // Accept takes the highlighted picture.
    Press(form.ImYes, {20, 20});
    Release(form.ImYes, {20, 20});
    // The last step left 8x7.jpg highlighted, so this is a choice made by keys alone, without a
    // click on it.
    EXPECT_EQ(form.result(), TForm2::Accepted);
    EXPECT_EQ(form.ChosenPath(), PicturePath(big.toUtf8().constData()));
}

TEST_F(ImageChooserTest, TabReachesEveryControlReturnAcceptsAndEscapeCancels)
{
    const QString picture = QString::fromStdString(GridPicture(4, 3));
    TForm2 form(nullptr);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(WaitForListing(form, {picture}));

    // Forward round the five controls and back again; each has a name that
    // a screen reader reads.
    QWidget* order[] = {form.ShellTreeView1, form.ShellListView1, form.WholePictureBox, form.ImYes, form.ImNo};
    for (QWidget* control : order)
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    // The listing no longer waits for the event loop, so the window may not
    // be active yet: focus lands once it is.
    form.ShellTreeView1->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return form.ShellTreeView1->hasFocus(); }));
    // Starts from order[0], so step 1 expects order[1] and step 5 wraps round to order[0]. The key
    // goes to whichever widget has the focus at that moment, so a wrong stop makes the later steps
    // fail too.
    for (int step = 1; step <= 5; ++step) {
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        EXPECT_EQ(QApplication::focusWidget(), order[step % 5]) << "Tab " << step;
    }
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &backtab);
    // Focus was back on the tree, the first control, so one step backwards has to wrap round to
    // the last.
    EXPECT_EQ(QApplication::focusWidget(), form.ImNo);

    // Return on the cross cancels; Return elsewhere accepts what is chosen,
    // and nothing while nothing is.
    struct Case {
        const char* what;
        QWidget* focus;
        int key;
        bool choose;
        int result;  ///< 0: still open
    };
    // The case with nothing chosen stands first, before any click has chosen a picture on this
    // form. Both cancelling cases do have an acceptable picture, so Return on ImNo must not be
    // taken as accepting.
    const Case cases[] = {
        {"Return with nothing chosen", form.ShellListView1, Qt::Key_Return, false, 0},
        {"Return in the list", form.ShellListView1, Qt::Key_Return, true, TForm2::Accepted},
        {"Enter on the tick", form.ImYes, Qt::Key_Enter, true, TForm2::Accepted},
        {"Space on the tick", form.ImYes, Qt::Key_Space, true, TForm2::Accepted},
        {"Return on the cross", form.ImNo, Qt::Key_Return, true, TForm2::Cancelled},
        {"Escape in the list", form.ShellListView1, Qt::Key_Escape, true, TForm2::Cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One form serves all the cases. An earlier case leaves its result and a hidden window
        // behind, so both are reset, or a key that did nothing could pass on the old result.
        form.setResult(0);
        form.show();
        form.activateWindow();
        if (c.choose)
            ASSERT_TRUE(ClickListed(form, picture));
        else
            form.ShellListView1->clearSelection();
        // Comes after the click in the list, so that the key reaches the control the case names,
        // even if the click moved the focus.
        c.focus->setFocus();
        ASSERT_TRUE(WaitUntil([&] { return c.focus->hasFocus(); }));
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(c.focus, &press);
        EXPECT_EQ(form.result(), c.result);
        EXPECT_EQ(form.isVisible(), c.result == 0);
    }
}

TEST_F(ImageChooserTest, RenamingInPlaceNeverReplacesAFileNorTouchesAnUneditedName)
{
    // The single byte E9 is not valid UTF-8, so the label cannot be turned back into the file's
    // real name.
    folder.WritePicture("puzzle/caf\xE9.jpg", 100, 100);
    folder.Write("puzzle/taken.jpg", "x");
    TForm2 form(nullptr);
    form.show();
    ASSERT_TRUE(WaitForListing(form, {toolkit::NameFromBytes("caf\xE9.jpg"), "taken.jpg"}))
        << ListedNames(form).join("|").toStdString();
    QAbstractItemModel* list = form.ShellListView1->model();
    // Row 0 is the file with the odd byte, since "caf" sorts before "taken".
    const QModelIndex item = list->index(0, 0);
    EXPECT_FALSE(list->setData(item, "taken.jpg")) << "another file's name";
    // The label shows U+FFFD for the byte: left as it is, it must not
    // rename the file to the glyph's bytes.
    EXPECT_FALSE(list->setData(item, list->data(item)));
    // Checked on disk as raw bytes: both refusals must have left the names alone, not just
    // returned false.
    EXPECT_EQ(Names(folder.File("puzzle")), (std::vector<std::string> {"caf\xE9.jpg", "taken.jpg"}));
    // A real edit goes through, so the refusals above were not caused by the item being impossible
    // to rename.
    EXPECT_TRUE(list->setData(item, "new.jpg"));
    EXPECT_EQ(Names(folder.File("puzzle")), (std::vector<std::string> {"new.jpg", "taken.jpg"}));
    // Its content is still its own, so neither rename was written over it.
    EXPECT_EQ(folder.Read("puzzle/taken.jpg"), "x");
    EXPECT_EQ(ListedNames(form), (QStringList {"new.jpg", "taken.jpg"}));
}

TEST_F(ImageChooserTest, OpensAtThePictureFolderOfAProgramWhoseFolderNameIsNotUtf8)
{
    // The chooser as the game runs it, copied into a folder named with
    // Latin-1 bytes, with such a picture in its picture folder.
    const std::string program = folder.File("caf\xE9 game");
    folder.WritePicture("caf\xE9 game/puzzle/caf\xE9.jpg", 100, 100);
    // Copied, not linked, so that the running program's own path contains the odd byte. The folder
    // was made by the line above, which writes the picture.
    std::filesystem::copy_file(QUILTARA_CHOOSER_PROBE, program + "/chooser");
    // The current directory is the data folder, whose own puzzle folder is empty. A chooser that
    // searched there instead of beside its program would print another path and no picture. The
    // single quotes carry the space and the odd byte through the shell.
    const std::string command = "cd '" + folder.Path() + "' && '" + program + "/chooser' 2>/dev/null";
    std::string output;
    // If popen fails, output stays empty and the comparison at the end reports it.
    if (FILE* run = popen(command.c_str(), "r")) {
        char chunk[4096];
        // Collects output until fread returns 0 at the end of the pipe, so pclose does not wait on
        // a program that is still blocked writing.
        for (std::size_t got; (got = fread(chunk, 1, sizeof chunk, run)) > 0;)
            output.append(chunk, got);
        EXPECT_EQ(pclose(run), 0);
    }
    // Links in the temporary folder's path are resolved before comparing, as the printed paths are
    // expected in that form.
    const std::string pictures = std::filesystem::canonical(program).string() + "/puzzle";
    EXPECT_EQ(output, "folder: " + pictures + "\nlisted: " + pictures + "/caf\xE9.jpg\n")
        << "no error box, the picture folder selected and its picture listed";
}
