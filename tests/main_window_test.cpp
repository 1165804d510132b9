/*
 * Drives the main window with simulated mouse and key input and checks its layout, mask, hints,
 * picture buttons, dragging, help links, shutdown and its state after a picture fails to load. The
 * fixture writes the pictures into a temporary folder, along with a settings.dat that names the
 * one to open, and makes that folder the current one. The form takes its grid from that picture,
 * so the files have to be in place before a form is built. Error boxes end up as texts in
 * errors.messages, where the tests look for them.
 */
#include "app/main_window.h"
#include "ui/picture_button.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <cstdio>
#include <QDesktopServices>
#include <QUrl>
#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// gtest builds a new fixture for each test, so a picture that one test deletes or replaces is back
// for the next.
class MainWindowTest : public testing::Test {
protected:
    // The current directory is set before the body runs, because settings.dat holds names relative
    // to it. Tests that do not call UsePicture rely on the 8 x 7 grid chosen here, for example
    // when they expect 56 pieces or a side panel at x 589.
    MainWindowTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        UsePicture(8, 7);
    }

    /// Stores a picture that gives exactly a cols x rows grid.
    void UsePicture(int cols, int rows)
    {
        // The grid is part of the name, so pictures of several sizes can lie side by side: 8 x 7
        // becomes pics/8x7.jpg.
        const std::string name = "pics/" + std::to_string(cols) + "x" + std::to_string(rows) + ".jpg";
        // For 8 x 7 this is 71 * 8 + 10 = 578 by 59 * 7 + 10 = 423 pixels.
        folder.WritePicture(name, 71 * cols + 10, 59 * rows + 10);
        // This steers the next form to be built. A form that is already open has to be given the
        // new ImagePath and a NewImage call.
        folder.Write("settings.dat", name + "\r\n");
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    // Has to stay below folder: members are built in order of declaration and this one needs the
    // folder's path. It is also destroyed first, while the folder object still exists.
    ScopedCurrentDir inside_;
};

QPoint Place(QWidget* w)
{
    return w->pos();
}

}  // namespace

TEST_F(MainWindowTest, LayoutFollowsTheGridForEverySize)
{
    // The expected sizes follow from the grid: width is 68 * cols + 215, boardBottom is 56 * rows
    // + 22, and height is 56 * rows + 40 but at least 520. So 6 x 8 stays at 520 (488 would be too
    // low), while 8 x 9 grows to 544.
    struct Case { int cols, rows, width, height, boardBottom; };
    const Case cases[] = {
        {3, 3, 419, 520, 190}, {6, 8, 623, 520, 470}, {8, 9, 759, 544, 526}, {10, 10, 895, 600, 582},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        // Must come before the form, which reads the picture's name from settings.dat.
        UsePicture(c.cols, c.rows);
        TForm1 form;
        form.show();
        // A picture that failed to load would make the numbers below meaningless, so the test
        // stops here and prints the reported texts.
        ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
        EXPECT_EQ(form.size(), QSize(c.width, c.height));
        EXPECT_EQ(form.Image1->size(), QSize(c.width + 3, std::max(56 * c.rows + 41, 520)));

        const int side = 68 * c.cols + 45;  // the side panel's left edge
        // Two separate rectangles: the board, from (21, 19) down to boardBottom exclusive, and a
        // side panel of 125 x 500 whose height does not depend on the rows. With 3 columns the
        // board covers x 21..227 and the side panel x 249..373.
        const QRegion expectedMask = QRegion(21, 19, 68 * c.cols + 3, c.boardBottom - 19)
                                     + QRegion(side, 0, 125, 500);
        EXPECT_EQ(form.mask(), expectedMask);

        EXPECT_EQ(Place(form.ImClose), QPoint(side + 75, 10));
        EXPECT_EQ(Place(form.ImMinimize), QPoint(side + 53, 10));
        EXPECT_EQ(Place(form.ImQuestion), QPoint(side + 31, 10));
        EXPECT_EQ(Place(form.Label1), QPoint(side + 23, 45));
        EXPECT_EQ(Place(form.Image2), QPoint(side + 6, 95));
        EXPECT_EQ(Place(form.ImLook), QPoint(side + 35, 220));
        EXPECT_EQ(Place(form.ImLamp), QPoint(side + 35, 265));
        EXPECT_EQ(Place(form.ImSettings), QPoint(side + 35, 310));
        EXPECT_EQ(Place(form.ImWeb), QPoint(side + 35, 355));
        EXPECT_EQ(Place(form.ImLogo1), QPoint(side + 4, 417));
        // The piece window lies exactly over the tray picture Image2.
        EXPECT_EQ(Place(form.PieceWindow), Place(form.Image2));
        EXPECT_TRUE(form.ImLogo1->isVisible());
        EXPECT_TRUE(form.ImWeb->isVisible());
        EXPECT_FALSE(form.Image3->isVisible());
        EXPECT_FALSE(form.lamp1->isVisible());
        EXPECT_FALSE(form.lamp2->isVisible());
    }
}

TEST_F(MainWindowTest, MaskLeavesOutTheStripBetweenThePanels)
{
    TForm1 form;  // 8 x 7: board panel x 21..567, y 19..413; side panel x 589..713, y 0..499
    form.show();
    const QRegion mask = form.mask();
    // These are corner pixels of both panels, the last ones inside, plus one point in the middle
    // of the board.
    for (QPoint in : {QPoint(21, 19), QPoint(567, 413), QPoint(589, 0), QPoint(713, 499), QPoint(300, 200)})
        EXPECT_TRUE(mask.contains(in)) << in.x() << "," << in.y();
    // Most of these lie one pixel beyond an edge: 568 is just right of the board, 588 just left of
    // the side panel, 414 just below the board and 500 just below the side panel.
    for (QPoint out : {QPoint(568, 100), QPoint(588, 100), QPoint(20, 100), QPoint(100, 18), QPoint(100, 414),
                       QPoint(714, 100), QPoint(600, 500), QPoint(0, 0)})
        EXPECT_FALSE(mask.contains(out)) << out.x() << "," << out.y();
}

TEST_F(MainWindowTest, ControlsHaveTheirHintsAndStackingOrder)
{
    TForm1 form;
    // The designed hint, with the key that does the same beside it; the
    // globe of a build that names no homepage says that it opens About.
    const std::pair<QWidget*, const char*> hints[] = {
        {form.ImClose, "Close (Ctrl+Q)"},           {form.ImMinimize, "Minimize (Ctrl+M)"},
        {form.ImQuestion, "Help (F1)"},             {form.ImSettings, "Set Image (O)"},
        {form.ImWeb, "About Quiltara"},             {form.ImLamp, "Click to Start or Stop game (Space)"},
        {form.ImLook, "Show Hint (hold H)"},
    };
    for (const auto& [control, hint] : hints) {
        EXPECT_EQ(control->toolTip(), hint);
        // The cast is unchecked, so only controls derived from ui::PictureControl may be put into
        // hints.
        const QImage& face = static_cast<ui::PictureControl*>(control)->Picture();
        EXPECT_EQ(face.size(), control->size()) << hint << ": its skin picture";
    }
    EXPECT_EQ(form.ImLogo1->Picture().size(), QSize(117, 60));
    EXPECT_EQ(form.lamp1->Picture().size(), QSize(55, 40));
    // QImage compares by content, so this holds for two separate copies of the same picture.
    EXPECT_EQ(form.lamp2->Picture(), form.ImLamp->Picture()) << "the lamp starts dark";
    const QWidget* bottomToTop[] = {form.Image1, form.Image3, form.Label1, form.ImClose, form.ImMinimize,
                                    form.ImQuestion, form.Image2, form.ImSettings, form.ImWeb, form.ImLamp,
                                    form.lamp1, form.lamp2, form.ImLogo1, form.ImLook};
    // indexOf gives -1 for a widget that is not a child of the form, so starting at -1 makes even
    // the first entry fail if it is missing.
    int previous = -1;
    for (const QWidget* control : bottomToTop) {
        // Qt keeps the child widgets in stacking order with the topmost last, so a rising index
        // means a higher control. The const_cast is there because the list holds non-const
        // pointers.
        const int index = static_cast<int>(form.children().indexOf(const_cast<QWidget*>(control)));
        EXPECT_GT(index, previous) << control->objectName().toStdString();
        previous = index;
    }
    EXPECT_EQ(form.windowTitle(), "Quiltara 1.0");
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(MainWindowTest, PictureButtonsLookPressedForAnyButtonButClickOnlyForTheLeft)
{
    TForm1 form;
    form.show();
    int clicks = 0;
    bool pressedDuringClick = false;
    ui::PictureButton* button = form.ImWeb;
    // Replaces the form's own handler, so the clicks are counted and no page is opened.
    button->OnClick = [&] {
        ++clicks;
        pressedDuringClick = button->IsPressed();
    };
    const QPoint home = button->pos();
    for (Qt::MouseButton which : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        Press(button, {5, 5}, which);
        // Being pressed shows as a shift of two pixels right and down, for each of the three
        // buttons.
        EXPECT_EQ(button->pos(), home + QPoint(2, 2));
        Release(button, {5, 5}, which);
        EXPECT_EQ(button->pos(), home);
    }
    // Three presses and releases were made, but only the left one counts as a click.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pressedDuringClick) << "the click runs before the release handler";

    Press(button, {5, 5});
    Release(button, {80, 5});  // released off the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->pos(), home);
}

TEST_F(MainWindowTest, AFailingClickShowsTheBoxAndTheButtonComesBackUp)
{
    TForm1 form;
    form.show();
    ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
    // The lamp's build cannot read the picture any more.
    std::remove(folder.File("pics/8x7.jpg").c_str());
    const QPoint home = form.ImLamp->pos();
    Press(form.ImLamp, {5, 5});
    Release(form.ImLamp, {5, 5});
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_TRUE(errors.messages[0].startsWith("Cannot open file \"")) << errors.messages[0].toStdString();
    EXPECT_EQ(form.ImLamp->pos(), home);
    EXPECT_FALSE(form.ImLamp->IsPressed());
}

TEST_F(MainWindowTest, HeldButtonFollowsANewLayoutAndReturnsToIt)
{
    TForm1 form;
    form.show();
    // A click that lays the window out anew (as accepting a new picture does)
    // leaves the button at its new place after the release.
    form.ImSettings->OnClick = [&] {
        UsePicture(3, 3);
        form.ImagePath = "pics/3x3.jpg";
        form.NewImage();
    };
    Press(form.ImSettings, {5, 5});
    Release(form.ImSettings, {5, 5});
    // With 3 columns the side panel starts at 68 * 3 + 45 = 249 and the button sits 35 further
    // right, at 284. Going back to the place stored at the press would give the 8-column position,
    // 624.
    EXPECT_EQ(form.ImSettings->pos(), QPoint(68 * 3 + 80, 310));
}

TEST_F(MainWindowTest, HintShowsWhileHeldAndHidesOnReleaseAnywhere)
{
    TForm1 form;
    form.show();
    const QPoint home = form.ImLook->pos();
    Press(form.ImLook, {3, 3}, Qt::RightButton);
    EXPECT_TRUE(form.Image3->isVisible());
    EXPECT_EQ(form.ImLook->pos(), home + QPoint(2, 2));
    // The point is far outside the button, yet the release must still reach it, or the hint would
    // stay on screen.
    Release(form.ImLook, {300, 300}, Qt::RightButton);
    EXPECT_FALSE(form.Image3->isVisible());
    EXPECT_EQ(form.ImLook->pos(), home);
}

TEST_F(MainWindowTest, PressOnTheFaceMovesTheWindowWithThePointer)
{
    // The offscreen platform has no window manager, so the window follows
    // the pointer itself, as on a bare X server.
    TForm1 form;
    form.show();
    const QPoint start = form.pos();
    const QPoint grab = form.Image1->mapToGlobal(QPoint(300, 200));
    // Local points of the pointer at a global place, wherever the window is now.
    auto at = [&](QPoint offset) { return form.Image1->mapFromGlobal(grab + offset); };
    Press(form.Image1, at({0, 0}));
    MoveHeld(form.Image1, at({40, 30}));
    EXPECT_EQ(form.pos(), start + QPoint(40, 30));
    // The offset counts from the grab point and not from the last move, so the window ends at -10,
    // -10 and not at 30, 20.
    MoveHeld(form.Image1, at({-10, -10}));
    EXPECT_EQ(form.pos(), start + QPoint(-10, -10));
    Release(form.Image1, at({-10, -10}));
    MoveHeld(form.Image1, at({100, 100}), Qt::NoButton);
    EXPECT_EQ(form.pos(), start + QPoint(-10, -10)) << "the move ends with the release";
}

TEST_F(MainWindowTest, RightPressOnTheTrayDoesNotMoveTheWindow)
{
    TForm1 form;
    form.show();
    const QPoint start = form.pos();
    Press(form.Image2, {50, 50}, Qt::RightButton);
    MoveHeld(form.Image2, {90, 90}, Qt::RightButton);
    Release(form.Image2, {90, 90}, Qt::RightButton);
    EXPECT_EQ(form.pos(), start);
    Press(form.Image2, {50, 50}, Qt::MiddleButton);
    MoveHeld(form.Image2, {60, 70}, Qt::MiddleButton);
    // The window has moved by (10, 20), so local (50, 50) is now the same screen point that was
    // (60, 70) before the move.
    Release(form.Image2, {50, 50}, Qt::MiddleButton);
    EXPECT_EQ(form.pos(), start + QPoint(10, 20));
}

namespace {

// QDesktopServices calls the handler by its slot name, so this needs Q_OBJECT, and the moc include
// at the end of the file supplies the code for it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

}  // namespace

TEST_F(MainWindowTest, HelpAndHomepageGoToTheDesktopsHandler)
{
    UrlRecorder recorder;
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &recorder, "open");
    // Without xdg-open on the PATH the page goes through Qt's own services.
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", "/nonexistent");
    TForm1 form;
    form.show();
    form.ImQuestionClick();  // no help page here: nothing is reported
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(&form, &f1);  // as the help button
    form.ImWebClick();
    // PATH and the handlers are restored before the first ASSERT, which returns from the test on
    // failure. Otherwise later tests would inherit the changed PATH and handlers pointing to a
    // destroyed recorder.
    qputenv("PATH", path);
    for (const char* scheme : {"file", "http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    ASSERT_EQ(recorder.opened.size(), 3);
    EXPECT_EQ(recorder.opened[0].toLocalFile(), QCoreApplication::applicationDirPath() + "/HELP/help.htm");
    EXPECT_EQ(recorder.opened[1], recorder.opened[0]);
    // A build that names no homepage shows the help page's About section.
    EXPECT_EQ(recorder.opened[2].toLocalFile(), recorder.opened[0].toLocalFile());
    EXPECT_EQ(recorder.opened[2].fragment(), "about");
    EXPECT_TRUE(errors.messages.isEmpty());
}

TEST_F(MainWindowTest, CloseButtonRunsShutdown)
{
    TForm1 form;
    form.show();
    Press(form.ImClose, {5, 5});
    Release(form.ImClose, {5, 5});
    EXPECT_FALSE(form.isVisible());
    // Shutdown must leave the picture's name in the file in the same form the fixture wrote it,
    // line end included.
    EXPECT_EQ(folder.Read("settings.dat"), "pics/8x7.jpg\r\n");
}

TEST_F(MainWindowTest, UnreadablePictureLaterKeepsLayoutRegionGridAndPuzzle)
{
    TForm1 form;
    form.show();
    const QSize size = form.size();
    const QRegion mask = form.mask();
    const QPoint lamp = form.ImLamp->pos();
    // No such file exists in the folder, so NewImage has to throw before it changes any of the
    // state compared below.
    form.ImagePath = "gone.jpg";
    EXPECT_THROW(form.NewImage(), std::exception);
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(form.mask(), mask);
    EXPECT_EQ(form.ImLamp->pos(), lamp);
    EXPECT_EQ(form.ColCount, 8);
    EXPECT_EQ(form.RowCount, 7);
    EXPECT_TRUE(form.PieceWindow->isVisible()) << "the tray keeps the puzzle's piece";
    // 8 x 7 = 56 pieces, the set cut from the first picture.
    EXPECT_EQ(form.ImageList1.Count(), 56);
}

#include "main_window_test.moc"
