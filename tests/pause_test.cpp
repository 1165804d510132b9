// The pause, the clock that stands while another window of the game asks
// for the player, and the marks on a full board that is not the picture.
#include "app/main_window.h"
#include "app/window_layout.h"
#include "ui/cell_frame.h"
#include "ui/pause_cover.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/question_box.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "play/piece_window.h"
#include "play/placement.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/temp_folder.h"
#include "tests/support/three_by_three_window.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

void Tap(TForm1& form, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, mods);
        QApplication::sendEvent(&form, &event);
    }
}

void Ticks(TForm1& form, int count)
{
    for (int i = 0; i < count; ++i)
        form.Timer2Timer();
}

/// The share of the area's pixels, as the window paints them, in the cover's colour.
double SheetShare(TForm1& form, const QRect& area)
{
    const QImage shot = form.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb sheet = ui::PauseCover::Sheet().rgb();
    int same = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            same += (shot.pixel(x, y) & 0xffffff) == (sheet & 0xffffff) ? 1 : 0;
    return double(same) / (shot.width() * shot.height());
}

struct ResumeWay {
    const char* what;
    std::function<void(TForm1&)> resume;
};

void PrintTo(const ResumeWay& way, std::ostream* out)
{
    *out << way.what;
}

QWidget* WidgetOnBoard(TForm1& form)
{
    return form.childAt(form.Image1->pos() + play::CellMiddle({1, 1}));
}

const ResumeWay kResumeWays[] = {
    {"P", [](TForm1& form) { Tap(form, Qt::Key_P); }},
    {"Pause", [](TForm1& form) { Tap(form, Qt::Key_Pause); }},
    {"Space, the lamp's key", [](TForm1& form) { Tap(form, Qt::Key_Space); }},
    {"a click on the board's cover",
     [](TForm1& form) {
         QWidget* cover = WidgetOnBoard(form);
         Press(cover, {5, 5});
         Release(cover, {5, 5});
     }},
    {"a click on the tray's cover",
     [](TForm1& form) {
         QWidget* cover = form.childAt(form.Image2->geometry().center());
         Press(cover, {5, 5});
         Release(cover, {5, 5});
     }},
    {"a click on the lamp", [](TForm1& form) { form.ImLampClick(); }},
};

class PauseByKey : public testing::TestWithParam<std::tuple<int, ResumeWay>>, protected ThreeByThreeWindow {
protected:
    PauseByKey() { form.Timer2->stop(); }
};

}  // namespace

TEST_P(PauseByKey, StopsTheClockCoversBoardAndTrayAndResumes)
{
    const auto& [pauseKey, way] = GetParam();
    form.ImLampClick();
    Ticks(form, 4);  // 00:03
    const QString before = form.Label1->text();
    ASSERT_EQ(before, "00:03");
    const QRect board = BoardPanel(form.width(), form.RowCount);
    ASSERT_LT(SheetShare(form, board), 0.05);

    Tap(form, pauseKey);
    ASSERT_TRUE(form.Paused());
    Ticks(form, 5);
    EXPECT_EQ(form.Label1->text(), before);
    EXPECT_EQ(form.ElapsedSeconds, 3);
    EXPECT_FALSE(form.PieceWindow->isVisible());
    // Only the words are not the sheet; no pixel of the picture shows.
    EXPECT_GT(SheetShare(form, board), 0.9);
    EXPECT_GT(SheetShare(form, form.Image2->geometry()), 0.9);
    EXPECT_EQ(WidgetOnBoard(form)->objectName(), "BoardCover");
    // Neither the hint's key nor its button shows the picture meanwhile,
    // and the board's keys reach nothing.
    Tap(form, Qt::Key_H);
    QKeyEvent hold(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier);
    QApplication::sendEvent(&form, &hold);
    EXPECT_FALSE(form.Image3->isVisible());
    form.Button1MouseDown(nullptr);
    EXPECT_FALSE(form.Image3->isVisible());
    Tap(form, Qt::Key_Return);
    EXPECT_FALSE(form.KeyCursor().Shown());

    way.resume(form);
    EXPECT_FALSE(form.Paused());
    EXPECT_FALSE(form.GameStopped);
    EXPECT_TRUE(form.PieceWindow->isVisible());
    EXPECT_LT(SheetShare(form, board), 0.05);
    EXPECT_NE(WidgetOnBoard(form)->objectName(), "BoardCover");
    Ticks(form, 2);
    EXPECT_EQ(form.Label1->text(), "00:05");
    EXPECT_TRUE(errors.messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseByKey,
                         testing::Combine(testing::Values(int(Qt::Key_P), int(Qt::Key_Pause)),
                                          testing::ValuesIn(kResumeWays)));

TEST(Pause, OnlyARunningGamePausesAndAPieceInHandGoesHomeFirst)
{
    ThreeByThreeWindow window;
    TForm1& form = window.form;
    form.Timer2->stop();
    Tap(form, Qt::Key_P);
    EXPECT_FALSE(form.Paused());

    form.ImLampClick();
    // Lift the tray's piece from its home by keys, then pause.
    const int piece = form.PieceWindow->CurrentPiece;
    const puzzle::CellIndex home = puzzle::HomeCell(piece, 3);
    Tap(form, Qt::Key_Home);
    for (int i = 0; i < home.row; ++i)
        Tap(form, Qt::Key_Down);
    for (int i = 0; i < home.col; ++i)
        Tap(form, Qt::Key_Right);
    Tap(form, Qt::Key_Return);  // dropped on its home
    Tap(form, Qt::Key_Return);  // lifted again
    ASSERT_TRUE(form.KeyCursor().Carrying());
    Tap(form, Qt::Key_P);
    EXPECT_TRUE(form.Paused());
    EXPECT_FALSE(form.KeyCursor().Carrying());
    EXPECT_EQ(form.Board.Cell(home.col, home.row).Occupant, piece);
    // A pause held down does not flicker: the repeat neither resumes nor pauses again.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(&form, &repeat);
    EXPECT_TRUE(form.Paused());
    // The game's end ends the pause with it.
    Tap(form, Qt::Key_P);
    form.StopGame();
    EXPECT_FALSE(form.Paused());
    EXPECT_TRUE(window.errors.messages.isEmpty());
}

// Another window of the game takes the player's eyes: its seconds are not
// the game's, as when the window is minimised.
TEST(ClockHold, StandsWhileTheQuestionOrTheChooserIsOpen)
{
    ThreeByThreeWindow window;
    TForm1& form = window.form;
    form.Timer2->stop();
    chooser::SetPictureFolder(QString::fromStdString(window.folder.File("puzzle/")));
    form.ImLampClick();
    Ticks(form, 3);  // 00:02
    // A piece on the board, so that the lamp asks before it ends the game.
    const int piece = form.PieceWindow->CurrentPiece;
    const puzzle::CellIndex home = puzzle::HomeCell(piece, 3);
    Tap(form, Qt::Key_Home);
    for (int i = 0; i < home.row; ++i)
        Tap(form, Qt::Key_Down);
    for (int i = 0; i < home.col; ++i)
        Tap(form, Qt::Key_Right);
    Tap(form, Qt::Key_Return);
    ASSERT_EQ(form.Board.Cell(home.col, home.row).Occupant, piece);

    QString seen;
    // Runs inside the box's own loop: ticks, then answers No or cancels.
    auto whileOpen = [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        seen = box->objectName();
        Ticks(form, 4);
        if (auto* question = qobject_cast<QMessageBox*>(box))
            question->button(QMessageBox::No)->click();
        else
            static_cast<QDialog*>(box)->reject();
    };
    // The real box this once, not the tests' standing answer.
    const ui::QuestionAnswerer standing = ui::SetQuestionAnswerer({});
    QTimer::singleShot(0, &form, whileOpen);
    form.ImLampClick();
    ui::SetQuestionAnswerer(standing);
    EXPECT_EQ(seen, "QuestionBox");
    EXPECT_FALSE(form.GameStopped);
    EXPECT_EQ(form.Label1->text(), "00:02");

    QTimer::singleShot(0, &form, whileOpen);
    form.Button5Click();
    EXPECT_EQ(seen, "Form2");
    EXPECT_EQ(form.Label1->text(), "00:02");

    // Once they are gone, it runs on.
    Ticks(form, 1);
    EXPECT_EQ(form.Label1->text(), "00:03");
    chooser::SetPictureFolder(QString());
    EXPECT_TRUE(window.errors.messages.isEmpty());
}

namespace {

/// Walks the keyboard's cursor to `cell` from wherever it is.
void CursorTo(TForm1& form, puzzle::CellIndex cell)
{
    Tap(form, Qt::Key_Home);  // shows a hidden cursor
    Tap(form, Qt::Key_Home);
    for (int i = 0; i < form.RowCount; ++i)
        Tap(form, Qt::Key_Up);
    for (int i = 0; i < cell.row; ++i)
        Tap(form, Qt::Key_Down);
    for (int i = 0; i < cell.col; ++i)
        Tap(form, Qt::Key_Right);
}

bool SameSides(const puzzle::BoardCell& a, const puzzle::BoardCell& b)
{
    return a.LeftEdge == b.LeftEdge && a.RightEdge == b.RightEdge && a.TopEdge == b.TopEdge
           && a.BottomEdge == b.BottomEdge;
}

int MarksShown(const TForm1& form)
{
    int shown = 0;
    for (const ui::CellFrame* frame : form.findChildren<ui::CellFrame*>("MisplacedMark"))
        shown += frame->isVisible() ? 1 : 0;
    return shown;
}

}  // namespace

// Two pieces of one shape swapped fill the board without finishing it: the
// game marks both, and says so, until one of them moves.
TEST(FullBoard, ASwappedPairIsMarkedUntilOneOfThemMoves)
{
    TempFolder folder;
    ErrorRecorder errors;
    folder.WritePicture("bg.jp_", 900, 620);
    folder.WritePicture("puzzle/washington.jpg", 640, 480);
    // 8 x 7: thirty inner cells and sixteen ways to give one tabs and
    // blanks, so at least two share their sides.
    folder.WritePicture("pics/8x7.jpg", 71 * 8 + 10, 59 * 7 + 10);
    folder.Write("settings.dat", "pics/8x7.jpg\r\n");
    ScopedCurrentDir inside(folder.Path());
    TForm1 form;
    form.show();
    form.Timer2->stop();
    form.ImLampClick();
    const int cols = form.ColCount, rows = form.RowCount;
    ASSERT_EQ(cols * rows, 56);

    std::optional<std::pair<puzzle::CellIndex, puzzle::CellIndex>> pair;
    for (int a = 0; a < cols * rows && !pair; ++a)
        for (int b = a + 1; b < cols * rows && !pair; ++b) {
            const puzzle::CellIndex ca = puzzle::HomeCell(a, rows), cb = puzzle::HomeCell(b, rows);
            if (SameSides(form.Board.Cell(ca.col, ca.row), form.Board.Cell(cb.col, cb.row)))
                pair = {{ca, cb}};
        }
    ASSERT_TRUE(pair);
    const auto [first, second] = *pair;
    const int firstPiece = puzzle::PieceNumber(first.col, first.row, rows);
    const int secondPiece = puzzle::PieceNumber(second.col, second.row, rows);

    // Every piece from the tray by keys, the pair each on the other's cell.
    for (int dropped = 0; dropped < cols * rows; ++dropped) {
        const int piece = form.PieceWindow->CurrentPiece;
        ASSERT_GE(piece, 0);
        const puzzle::CellIndex target = piece == firstPiece    ? second
                                         : piece == secondPiece ? first
                                                                : puzzle::HomeCell(piece, rows);
        EXPECT_EQ(form.MisplacedCells().size(), 0U);
        CursorTo(form, target);
        Tap(form, Qt::Key_Return);
        ASSERT_EQ(form.Board.Cell(target.col, target.row).Occupant, piece);
    }
    EXPECT_FALSE(form.GameStopped);  // no win
    const std::vector<puzzle::CellIndex> marked = form.MisplacedCells();
    ASSERT_EQ(marked.size(), 2U);
    EXPECT_EQ(puzzle::PieceNumber(marked[0].col, marked[0].row, rows), firstPiece);
    EXPECT_EQ(puzzle::PieceNumber(marked[1].col, marked[1].row, rows), secondPiece);
    EXPECT_EQ(MarksShown(form), 2);
    EXPECT_TRUE(form.Image1->accessibleDescription().contains("2 pieces are not in their places"))
        << form.Image1->accessibleDescription().toStdString();

    // One of them lifted: the board is no longer full and the marks go.
    CursorTo(form, first);
    Tap(form, Qt::Key_Return);
    ASSERT_TRUE(form.KeyCursor().Carrying());
    EXPECT_EQ(form.MisplacedCells().size(), 0U);
    EXPECT_EQ(MarksShown(form), 0);
    EXPECT_FALSE(form.Image1->accessibleDescription().contains("not in"));
    // Put back where it was, the board is full and wrong again.
    Tap(form, Qt::Key_Escape);
    EXPECT_EQ(MarksShown(form), 2);
    EXPECT_TRUE(errors.messages.isEmpty());
}
