/*
 * Checks how the main window cuts a picture into a puzzle, working on JPEG files in a temporary
 * folder that is also the current directory. The fixture writes the background, a picture and
 * settings.dat, show() makes the first build, and Button2Click makes a new one. The tests compare
 * the finished puzzle with a fresh decode of the same files, catch the picture painted while a
 * build is under way, and take files away to see how far a build gets before it fails.
 */
#include "app/main_window.h"
#include "toolkit/jpeg_file.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "puzzle/board_picture.h"
#include "tests/support/cut_checks.h"
#include "tests/support/error_recorder.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QCoreApplication>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {

// The data folder with a background large enough for every grid and a picture
// of the given size as the current one.
class BuildPuzzleTest : public testing::Test {
protected:
    // inside_ takes its path from folder, so folder has to stay declared before it; destruction
    // runs in reverse, so the folder also outlives inside_.
    BuildPuzzleTest() : inside_(folder.Path())
    {
        folder.WritePicture("bg.jp_", 900, 620);
        folder.WritePicture("puzzle/washington.jpg", 640, 480);
        UsePicture(640, 480);
    }

    void UsePicture(int width, int height)
    {
        const std::string name = "pics/" + std::to_string(width) + "x" + std::to_string(height) + ".jpg";
        folder.WritePicture(name, width, height);
        folder.Write("settings.dat", name + "\r\n");
    }

    /// Runs a handler as the window does, so that a failure reaches the error box.
    static void AsEvent(const std::function<void()>& handler)
    {
        ui::RunHandler(handler);
    }

    TempFolder folder;
    ErrorRecorder errors;

private:
    ScopedCurrentDir inside_;
};

// Keeps a copy of the picture that Image1 shows each time it is painted.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(ui::PictureControl* picture) : picture_(picture) { picture->installEventFilter(this); }
    ~PaintRecorder() override { picture_->removeEventFilter(this); }

    std::vector<QImage> shown;

protected:
    // A filter sees the paint event before the control does, and returning false lets the painting
    // go on. The deep copy keeps an entry as it was, whatever is drawn into the control's picture
    // later.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            shown.push_back(picture_->Picture().copy());
        return false;
    }

private:
    ui::PictureControl* picture_;
};

// The comparisons work both ways: with 8 columns, column 0 must have a flat left edge and columns
// 1 to 7 must not, so a flat side inside the board fails too.
void ExpectFlatSidesOnlyOnTheBorderAndCellsEmpty(const TForm1& form)
{
    for (int c = 0; c < form.ColCount; ++c) {
        for (int r = 0; r < form.RowCount; ++r) {
            const puzzle::BoardCell& cell = form.Board.Cell(c, r);
            EXPECT_EQ(cell.Occupant, -1);
            EXPECT_EQ(cell.LeftEdge == puzzle::edge::FlatLeft, c == 0);
            EXPECT_EQ(cell.RightEdge == puzzle::edge::FlatRight, c + 1 == form.ColCount);
            EXPECT_EQ(cell.TopEdge == puzzle::edge::FlatTop, r == 0);
            EXPECT_EQ(cell.BottomEdge == puzzle::edge::FlatBottom, r + 1 == form.RowCount);
        }
    }
}

}  // namespace

TEST_F(BuildPuzzleTest, BuildsFromRealJpegFiles)
{
    struct Case { int width, height, cols, rows; };
    // 223 x 187 is exactly 71 * 3 + 10 by 59 * 3 + 10. 640 x 480 leaves a remainder that is
    // dropped, 630 / 71 = 8.87 and 470 / 59 = 7.97 giving 8 x 7. 1600 x 1200 would come to 22 x 20
    // and is held at 10 x 10.
    const Case cases[] = {{223, 187, 3, 3}, {640, 480, 8, 7}, {1600, 1200, 10, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cols << " x " << c.rows);
        UsePicture(c.width, c.height);
        TForm1 form;
        form.show();
        ASSERT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
        ASSERT_EQ(form.ColCount, c.cols);
        ASSERT_EQ(form.RowCount, c.rows);
        const puzzle::GridSize grid {c.cols, c.rows};

        EXPECT_EQ(form.ImageList1.Count(), c.cols * c.rows);
        EXPECT_EQ(form.ImageList_bg.Count(), c.cols * c.rows);
        ExpectFlatSidesOnlyOnTheBorderAndCellsEmpty(form);

        const QImage picture = toolkit::DecodeJpeg(form.ImagePath);
        ExpectPiecesCutFrom(picture, form.BoardBackground, form.Board, grid, form.MaskList, form.ImageList1,
                            form.ImageList_bg);
        ExpectBoardPicture(form.Image1->Picture(), toolkit::DecodeJpeg("bg.jp_"), form.Board, grid,
                           form.MaskList, form.width());
        EXPECT_EQ(form.Image3->geometry(), QRect(form.Image1->pos(), QSize(68 * c.cols + 40, 56 * c.rows + 136)));
        EXPECT_FALSE(form.Image3->isVisible());
        EXPECT_EQ(form.Label1->text(), "00:00");
        EXPECT_TRUE(form.PieceWindow->isVisible());

        // The hint shows this build's pieces when held, and the next build's
        // pieces after the lamp: a picture drawn once must not outlive its build.
        for (int build = 0; build < 2; ++build) {
            if (build == 1)
                AsEvent([&] { form.Button2Click(); });
            form.Button1MouseDown(nullptr);
            ExpectHintPicture(form.Image3->Picture(), form.ImageList1, grid);
            form.Button1MouseUp(nullptr);
        }

        form.close();
        EXPECT_EQ(form.ImageList1.Count(), 0);
        EXPECT_EQ(form.ImageList_bg.Count(), 0);
    }
}

TEST_F(BuildPuzzleTest, WaitingPictureIsPaintedBeforeTheCut)
{
    TForm1 form;  // 8 x 7
    form.show();
    // The forced repaint can only reach a window that is on the screen.
    for (int round = 0; round < 100 && !form.windowHandle()->isExposed(); ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(form.windowHandle()->isExposed());
    // Red and 12:34 are planted here so that the checks at the end can tell that the build itself
    // resets the label.
    QPalette red = form.Label1->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    form.Label1->setPalette(red);
    form.Label1->setText("12:34");
    const QImage background = form.BoardBackground.copy();

    // Installed after the wait and just before the build, so the first entry is the first repaint
    // that the build causes.
    PaintRecorder recorder(form.Image1);
    form.Button2Click();
    ASSERT_FALSE(recorder.shown.empty()) << "no repaint during the build";
    const QImage& waiting = recorder.shown.front();
    EXPECT_EQ(form.BoardBackground, background) << "the stored background stays untouched";
    ASSERT_EQ(waiting.size(), background.size());

    const int W = form.width();
    // QRect counts both corners as inside. With W = 68 * 8 + 215 = 759, the board frame runs from
    // 22 to 565 and from 20 to 411: 544 x 392 pixels, or 8 x 7 cells of 68 x 56.
    const QRect sideFrame(QPoint(W - 169, 1), QPoint(W - 48, 497));
    const QRect boardFrame(QPoint(22, 20), QPoint(W - 194, 56 * 7 + 19));
    const QPoint text = puzzle::WaitingTextPosition(W, 7);
    const QRect textArea(text, QSize(300, 40));
    QRect written;
    for (int y = 0; y < waiting.height(); ++y) {
        for (int x = 0; x < waiting.width(); ++x) {
            // A point is on a frame when it lies in the rectangle but not in the same one shrunk
            // by a pixel on every side, which leaves a one-pixel outline.
            const bool onFrame = [&](QPoint at) {
                for (const QRect& frame : {sideFrame, boardFrame})
                    if (frame.contains(at) && !frame.adjusted(1, 1, -1, -1).contains(at))
                        return true;
                return false;
            }({x, y});
            if (onFrame) {
                ASSERT_EQ(waiting.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            } else if (waiting.pixel(x, y) != background.pixel(x, y)) {
                ASSERT_TRUE(textArea.contains(x, y)) << "stray pixel at " << x << "," << y;
                written |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(written.isEmpty()) << "no waiting text";
    // Upper limits are enough: the stray-pixel check has already ruled out text that starts left
    // of its position or above it.
    EXPECT_LE(written.left(), text.x() + 3);
    EXPECT_LE(written.top(), text.y() + 10);

    EXPECT_EQ(form.Label1->text(), "00:00");
    EXPECT_EQ(form.Label1->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(form.Image1->Picture().size(), puzzle::BoardPictureSize({8, 7})) << "the board replaces it";
}

TEST_F(BuildPuzzleTest, UnreadableFilesEndTheBuildAtTheirStep)
{
    TForm1 form;  // 8 x 7
    form.show();
    ASSERT_TRUE(errors.messages.isEmpty());
    const puzzle::GridSize grid {8, 7};

    // The build reads the background only after it has reset the cells, emptied both lists, shown
    // the waiting picture and hidden the piece window, so all of that must be seen although the
    // read fails.
    std::remove("bg.jp_");
    form.Board.Cell(2, 3).Occupant = 5;
    form.PieceWindow->show();
    AsEvent([&] { form.Button2Click(); });
    ASSERT_EQ(errors.messages.size(), 1);
    EXPECT_EQ(errors.messages.back().toStdString(),
              "Cannot open file \"" + folder.File("bg.jp_") + "\". No such file or directory.");
    EXPECT_EQ(form.Board.Cell(2, 3).Occupant, -1) << "fresh sides and empty cells come before the failure";
    EXPECT_EQ(form.ImageList1.Count(), 0);
    EXPECT_EQ(form.ImageList_bg.Count(), 0);
    EXPECT_EQ(form.Image1->Picture().size(), form.BoardBackground.size()) << "the waiting picture stays";
    EXPECT_FALSE(form.PieceWindow->isVisible());

    folder.WritePicture("bg.jp_", 900, 620);
    // With the background back, the build gets one step further: the board with its fresh outlines
    // is drawn before the picture fails, but no piece is cut.
    folder.Write(form.ImagePath, "no picture");
    AsEvent([&] { form.Button2Click(); });
    ASSERT_EQ(errors.messages.size(), 2);
    EXPECT_EQ(errors.messages.back(), "JPEG error #53.");
    EXPECT_EQ(form.ImageList1.Count(), 0);
    ExpectBoardPicture(form.Image1->Picture(), toolkit::DecodeJpeg("bg.jp_"), form.Board, grid, form.MaskList,
                       form.width());

    // Rewrites the same pics/640x480.jpg that the form still names, so the same window recovers:
    // no third message, and 8 * 7 = 56 pieces.
    UsePicture(640, 480);
    AsEvent([&] { form.Button2Click(); });
    EXPECT_EQ(errors.messages.size(), 2);
    EXPECT_EQ(form.ImageList1.Count(), 56);
}
