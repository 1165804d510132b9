// Every key against the state it must reach, on a 3 x 3 game: the keys run
// the same handlers as the mouse, so after each key the parts of the game
// agree as they must after any mouse action.
#include "app/main_window.h"
#include "ui/cell_frame.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "chooser/image_chooser.h"
#include "chooser/picture_folder.h"
#include "play/piece_window.h"
#include "puzzle/picture_choices.h"
#include "tests/support/chooser_driver.h"
#include "tests/support/error_recorder.h"
#include "tests/support/mouse.h"
#include "tests/support/play_invariants.h"
#include "tests/support/temp_folder.h"
#include "tests/support/three_by_three_window.h"

#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {

// The states build on one another: SetUp presses the lamp for all but Stopped, drops the piece for
// the last two, and lifts it again for Lifted alone.
enum class Start {
    Stopped,     ///< a fresh puzzle, no game
    Running,     ///< the lamp pressed
    HomePlaced,  ///< running, the first tray piece dropped on its home by the mouse
    Lifted,      ///< that piece lifted again by Return, the cursor on its home
};

class KeyPlay;

// A row of the table. act sends the keys and may check states along the way; expect looks at where
// the game ends up.
struct KeyCase {
    const char* what;
    Start start;
    std::function<void(KeyPlay&)> act;
    std::function<void(KeyPlay&)> expect;
};

// googletest finds this function by its name and uses it to print the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.what;
}

// What the rows of the table work with: the window, ways to send it keys, and a copy of the board
// and tray from the moment before the case began.
class KeyPlay {
public:
    explicit KeyPlay(TForm1& form) : form(form) {}

    // With repeat set, the event is marked as auto-repeat of a key held down. The rules of play
    // are checked after each single event, so a broken one is reported at the key that broke it
    // and not at the end of the case.
    void Send(QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, bool repeat = false)
    {
        QKeyEvent event(type, key, mods, QString(), repeat);
        QApplication::sendEvent(&form, &event);
        if (form.PieceWindow) {
            EXPECT_EQ(BrokenPlayRule(form), "") << "after key " << key;
        }
    }
    void Tap(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        Send(QEvent::KeyPress, key, mods);
        Send(QEvent::KeyRelease, key, mods);
    }
    /// Walks the cursor there by keys, from wherever it is.
    void CursorTo(puzzle::CellIndex cell)
    {
        Tap(Qt::Key_Home);  // shows a hidden cursor
        Tap(Qt::Key_Home);
        // The cursor stops at the edges, so three steps up reach the top row from any row of three
        // and the spare ones do no harm. For column 2, row 1 the keys that follow are one Down and
        // two Rights.
        for (int i = 0; i < 3; ++i)
            Tap(Qt::Key_Up);
        for (int i = 0; i < cell.row; ++i)
            Tap(Qt::Key_Down);
        for (int i = 0; i < cell.col; ++i)
            Tap(Qt::Key_Right);
        ASSERT_EQ(Cursor().col, cell.col);
        ASSERT_EQ(Cursor().row, cell.row);
    }

    puzzle::CellIndex Cursor() const { return form.KeyCursor().Cell(); }
    int Occupant(puzzle::CellIndex cell) const { return form.Board.Cell(cell.col, cell.row).Occupant; }
    int TrayPiece() const { return form.PieceWindow->CurrentPiece; }
    bool BoardAndTrayAsBefore() const
    {
        // The whole stack is compared, not just the piece on show, so a swap deeper in the tray is
        // noticed too. The piece's window must also be back at its place over the tray, with no
        // drag left open.
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < 3; ++r)
                if (form.Board.Cell(c, r).Occupant != before.Board.Cell(c, r).Occupant)
                    return false;
        return form.Tray.PieceStack == before.Tray.PieceStack && form.Tray.StackTop == before.Tray.StackTop
               && TrayPiece() == before.piece && !form.Dragging
               && form.PieceWindow->pos() == form.Image2->pos();
    }

    TForm1& form;
    int piece = -1;            ///< the tray's piece when the case began (the lifted one for Lifted)
    puzzle::CellIndex home;    ///< its home cell
    puzzle::CellIndex other;   ///< a cell that refuses it: no two cells of a 3 x 3 grid have the same sides
    // Copies, not references, so the case can change the game freely. They are taken at the end of
    // SetUp: for Lifted the board in them already has the home cell empty.
    struct {
        puzzle::Board Board;
        puzzle::TrayStack Tray;
        int piece = -1;
    } before;
};

class KeyTable : public testing::TestWithParam<KeyCase>, protected ThreeByThreeWindow {
protected:
    KeyTable()
    {
        // No tick can arrive during a case, so the clock changes only through what the keys do.
        form.Timer2->stop();
        chooser::SetPictureFolder(QString::fromStdString(folder.File("puzzle/")));
    }
    ~KeyTable() override { chooser::SetPictureFolder(QString()); }

    void SetUp() override
    {
        const Start start = GetParam().start;
        if (start != Start::Stopped)
            form.ImLampClick();
        // Taken before the drop further down, so for HomePlaced and Lifted it names the piece that
        // was placed and not the one the tray shows next.
        play.piece = play.TrayPiece();
        play.home = puzzle::HomeCell(play.piece, 3);
        // The middle cell is the only one of a 3 x 3 grid without a flat side, so it refuses any
        // piece but its own; the middle piece itself, number 4, is tried on the top-left corner.
        play.other = play.home.col == 1 && play.home.row == 1 ? puzzle::CellIndex {0, 0} : puzzle::CellIndex {1, 1};
        if (start == Start::HomePlaced || start == Start::Lifted) {
            TMyPanel* panel = form.PieceWindow;
            const QPoint onBoard = play::CellMiddle(play.home) + form.Image1->pos();
            Press(panel, {56, 48});
            // The target is a point in the window, while the helper wants one relative to the
            // panel, and the release below works it out again because the panel may have moved.
            MoveHeld(panel, onBoard - panel->pos());
            Release(panel, onBoard - panel->pos());
            ASSERT_EQ(play.Occupant(play.home), play.piece);
        }
        if (start == Start::Lifted) {
            play.CursorTo(play.home);
            play.Tap(Qt::Key_Return);
            // If the lift had failed, the cases that start here would test an ordinary tray piece
            // without saying so.
            ASSERT_TRUE(form.KeyCursor().Carrying());
        }
        // The last step, so that the copy shows the state the case really starts from.
        play.before = {form.Board, form.Tray, play.TrayPiece()};
    }

    // form belongs to a base class and is therefore built before this member takes a reference to
    // it.
    KeyPlay play {form};
};

QRect BoxOf(puzzle::CellIndex cell, const TForm1& form)
{
    // The cell's place on the board is moved by the board's own position, which gives window
    // coordinates that compare directly with the geometry of the window's children.
    return QRect(QPoint(cell.col * puzzle::CellPitchX, cell.row * puzzle::CellPitchY) + form.Image1->pos(),
                 QSize(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight));
}

void ExpectFrameAround(const TForm1& form, puzzle::CellIndex cell)
{
    const auto* frame = form.findChild<ui::CellFrame*>();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    // Built from two corner points, and Qt counts both as inside: the width is CoreRight -
    // CoreLeft + 1.
    const QRect core(BoxOf(cell, form).topLeft() + QPoint(puzzle::CoreLeft, puzzle::CoreTop),
                     QPoint(BoxOf(cell, form).topLeft() + QPoint(puzzle::CoreRight, puzzle::CoreBottom)));
    EXPECT_EQ(frame->geometry(), core);
}

bool FrameShown(const TForm1& form)
{
    const auto* frame = form.findChild<ui::CellFrame*>();
    // A window that has not made a frame at all counts as showing none.
    return frame && frame->isVisible();
}

// KeyReachesItsState runs these rows one by one, each with a window of its own. A row's place in
// the table becomes part of its test's name, so a row put in between renames those after it.
const KeyCase kCases[] = {
    {"Space starts a game", Start::Stopped, [](KeyPlay& p) { p.Tap(Qt::Key_Space); },
     [](KeyPlay& p) {
         EXPECT_FALSE(p.form.GameStopped);
         EXPECT_TRUE(p.form.ClockRunning);
     }},
    {"Space held down stops a game once", Start::Running,
     [](KeyPlay& p) {
         // A held key comes as one press, then pairs of release and press marked as repeats, then
         // the real release. Were the repeats obeyed, the lamp would be pressed four times here
         // and the game would be running again at the end.
         p.Send(QEvent::KeyPress, Qt::Key_Space);
         for (int i = 0; i < 3; ++i) {
             p.Send(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, true);
             p.Send(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, true);
         }
         p.Send(QEvent::KeyRelease, Qt::Key_Space);
     },
     [](KeyPlay& p) {
         EXPECT_TRUE(p.form.GameStopped);
         EXPECT_EQ(p.form.Label1->text(), "00:00");
     }},
    {"the first cursor key only shows the cursor, on the top-left cell", Start::Running,
     [](KeyPlay& p) { p.Tap(Qt::Key_Right); },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Cursor().col, 0);
         EXPECT_EQ(p.Cursor().row, 0);
         ExpectFrameAround(p.form, {0, 0});
     }},
    {"the cursor stops at the edges; Home and End reach the row's ends", Start::Running,
     [](KeyPlay& p) {
         // The first Left only brings the cursor up at the top-left cell; the second Left and the
         // Up then push against both edges.
         for (int key : {Qt::Key_Left, Qt::Key_Left, Qt::Key_Up})
             p.Tap(key);
         EXPECT_EQ(p.Cursor().col, 0);
         EXPECT_EQ(p.Cursor().row, 0);
         // Five steps each way are more than the grid has, so the cursor must come to rest in
         // column 2, row 2 and not wrap round.
         for (int i = 0; i < 5; ++i) {
             p.Tap(Qt::Key_Right);
             p.Tap(Qt::Key_Down);
         }
         EXPECT_EQ(p.Cursor().col, 2);
         EXPECT_EQ(p.Cursor().row, 2);
         p.Tap(Qt::Key_Home);
         EXPECT_EQ(p.Cursor().col, 0);
         p.Tap(Qt::Key_End);
     },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Cursor().col, 2);
         EXPECT_EQ(p.Cursor().row, 2);
         ExpectFrameAround(p.form, {2, 2});
     }},
    {"Return drops the tray's piece into the cell that takes it", Start::Running,
     [](KeyPlay& p) {
         p.CursorTo(p.home);
         p.Tap(Qt::Key_Return);
     },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Occupant(p.home), p.piece);
         // The slot that was on top when the case began is now empty.
         EXPECT_EQ(p.form.Tray.PieceStack[p.before.Tray.StackTop], -1);
         EXPECT_NE(p.TrayPiece(), p.piece);
         EXPECT_FALSE(p.form.GameStopped);
     }},
    {"Enter on a cell that refuses leaves the piece in its slot", Start::Running,
     [](KeyPlay& p) {
         p.CursorTo(p.other);
         p.Tap(Qt::Key_Enter);
     },
     [](KeyPlay& p) { EXPECT_TRUE(p.BoardAndTrayAsBefore()); }},
    {"Return without a game does nothing", Start::Stopped,
     [](KeyPlay& p) {
         // The cursor may walk about without a game, so Return is pressed on the very cell that
         // would take the piece if one were running.
         p.CursorTo(p.home);
         p.Tap(Qt::Key_Return);
     },
     [](KeyPlay& p) { EXPECT_TRUE(p.BoardAndTrayAsBefore()); }},
    {"Return on a placed piece lifts it", Start::HomePlaced,
     [](KeyPlay& p) {
         p.CursorTo(p.home);
         p.Tap(Qt::Key_Return);
     },
     [](KeyPlay& p) {
         EXPECT_TRUE(p.form.Dragging);
         // The cell is remembered by its number, column by column: column 1, row 2 is 1 * 3 + 2 =
         // 5.
         EXPECT_EQ(p.form.LiftedFrom, puzzle::PieceNumber(p.home.col, p.home.row, 3));
         EXPECT_EQ(p.Occupant(p.home), -1);
         EXPECT_EQ(p.TrayPiece(), p.piece);
     }},
    {"a lifted piece follows the cursor", Start::Lifted, [](KeyPlay& p) { p.CursorTo(p.other); },
     [](KeyPlay& p) {
         EXPECT_EQ(p.form.PieceWindow->geometry(), BoxOf(p.other, p.form));
         EXPECT_TRUE(p.form.KeyCursor().Carrying());
     }},
    {"Return puts a lifted piece down on its own cell", Start::Lifted, [](KeyPlay& p) { p.Tap(Qt::Key_Return); },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Occupant(p.home), p.piece);
         EXPECT_FALSE(p.form.Dragging);
         EXPECT_EQ(p.form.PieceWindow->pos(), p.form.Image2->pos());
     }},
    {"Return over a cell that refuses sends a lifted piece back", Start::Lifted,
     [](KeyPlay& p) {
         // The cursor is moved off the home cell first, so the piece has to go back to where it
         // was lifted and not to where the cursor is.
         p.CursorTo(p.other);
         p.Tap(Qt::Key_Return);
     },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Occupant(p.home), p.piece);
         EXPECT_EQ(p.Occupant(p.other), -1);
         EXPECT_FALSE(p.form.KeyCursor().Carrying());
     }},
    {"Escape sends a lifted piece back where it came from", Start::Lifted,
     [](KeyPlay& p) {
         p.CursorTo(p.other);
         p.Tap(Qt::Key_Escape);
     },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Occupant(p.home), p.piece);
         EXPECT_FALSE(p.form.Dragging);
         EXPECT_EQ(p.form.PieceWindow->pos(), p.form.Image2->pos());
     }},
    {"with a piece in hand the lamp, the tray and the chooser wait", Start::Lifted,
     [](KeyPlay& p) {
         // H is among the keys tried as well. None of them may step the tray, stop the game or
         // make the piece leave the hand.
         for (int key : {int(Qt::Key_Space), int(Qt::Key_Tab), int(Qt::Key_O), int(Qt::Key_H)})
             p.Tap(key);
     },
     [](KeyPlay& p) {
         EXPECT_FALSE(p.form.GameStopped);
         EXPECT_TRUE(p.form.KeyCursor().Carrying());
         EXPECT_EQ(p.form.Tray.StackTop, p.before.Tray.StackTop);
     }},
    {"Tab steps the tray as a right press does, Shift+Tab steps back", Start::Running,
     [](KeyPlay& p) {
         // The expected step is worked out on a copy of the tray with the game's own function,
         // before the key acts on the real one.
         puzzle::TrayStack expected = p.form.Tray;
         puzzle::CycleBack(expected);
         p.Tap(Qt::Key_Tab);
         EXPECT_EQ(p.form.Tray.StackTop, expected.StackTop);
         EXPECT_EQ(p.TrayPiece(), expected.Shown());
         // Qt reports Shift+Tab as a key of its own, Key_Backtab, and that is what the window has
         // to answer.
         p.Tap(Qt::Key_Backtab, Qt::ShiftModifier);
     },
     [](KeyPlay& p) { EXPECT_TRUE(p.BoardAndTrayAsBefore()); }},
    {"H held shows the hint until it comes up", Start::Running,
     [](KeyPlay& p) {
         const QPoint up = p.form.ImLook->pos();
         p.Send(QEvent::KeyPress, Qt::Key_H);
         EXPECT_TRUE(p.form.Image3->isVisible());
         EXPECT_EQ(p.form.ImLook->pos(), up + QPoint(2, 2)) << "the binoculars look held";
         // The marked release and press are what a held key sends; if they were taken as real, the
         // hint would flicker.
         p.Send(QEvent::KeyRelease, Qt::Key_H, Qt::NoModifier, true);
         p.Send(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, true);
         EXPECT_TRUE(p.form.Image3->isVisible()) << "auto-repeat";
         p.Send(QEvent::KeyRelease, Qt::Key_H);
     },
     [](KeyPlay& p) {
         EXPECT_FALSE(p.form.Image3->isVisible());
         EXPECT_FALSE(p.form.ImLook->IsPressed());
     }},
    {"keys wait while the mouse drags the tray's piece, but H let go ends the hint", Start::Running,
     [](KeyPlay& p) {
         // The cursor waits on the piece's home cell, so a Return that was wrongly obeyed would
         // place the piece and show up in the comparison.
         p.CursorTo(p.home);
         p.Send(QEvent::KeyPress, Qt::Key_H);
         Press(p.form.PieceWindow, {56, 48});
         for (int key : {int(Qt::Key_Return), int(Qt::Key_Tab), int(Qt::Key_Space)})
             p.Tap(key);
         // H went down before the mouse did and comes up during the drag. This release must be
         // obeyed even while other keys wait, or the hint would stay open.
         p.Send(QEvent::KeyRelease, Qt::Key_H);
         // Let go at the point where it was gripped, so the piece goes back to the tray.
         Release(p.form.PieceWindow, {56, 48});
     },
     [](KeyPlay& p) {
         EXPECT_FALSE(p.form.GameStopped);
         EXPECT_TRUE(p.BoardAndTrayAsBefore());
         EXPECT_FALSE(p.form.Image3->isVisible());
         EXPECT_FALSE(p.form.ImLook->IsPressed());
     }},
    {"a mouse press sends a key-lifted piece back and hides the cursor", Start::Lifted,
     [](KeyPlay& p) {
         p.CursorTo(p.other);
         Press(p.form.Label1, {2, 2});
         Release(p.form.Label1, {2, 2});
     },
     [](KeyPlay& p) {
         EXPECT_EQ(p.Occupant(p.home), p.piece);
         EXPECT_FALSE(p.form.KeyCursor().Shown());
         EXPECT_FALSE(FrameShown(p.form));
     }},
    {"a new puzzle puts the cursor back, hidden, on the top-left cell", Start::Running,
     [](KeyPlay& p) {
         p.CursorTo({2, 1});
         // The first Space stops the game, without a question as nothing is placed, and the second
         // starts a new one. The cursor was moved away beforehand so that its return can be seen.
         p.Tap(Qt::Key_Space);
         p.Tap(Qt::Key_Space);
     },
     [](KeyPlay& p) {
         EXPECT_FALSE(p.form.GameStopped);
         EXPECT_EQ(p.Cursor().col, 0);
         EXPECT_EQ(p.Cursor().row, 0);
         EXPECT_FALSE(FrameShown(p.form));
     }},
    {"a game won by keys leaves no cursor on the finished picture", Start::Running,
     [](KeyPlay& p) {
         while (p.TrayPiece() >= 0 && !p.form.GameStopped) {
             // The tray shows another piece after each drop, so the target is worked out anew on
             // every round. The loop ends when the tray has run out or the game has stopped.
             p.CursorTo(puzzle::HomeCell(p.TrayPiece(), 3));
             p.Tap(Qt::Key_Return);
         }
     },
     [](KeyPlay& p) {
         EXPECT_TRUE(p.form.GameStopped) << "not won";
         EXPECT_FALSE(p.form.KeyCursor().Shown());
         EXPECT_FALSE(FrameShown(p.form));
     }},
    {"M turns the sounds off and on again; the mark shows it and choices.dat keeps it with the other choices",
     Start::Running,
     [](KeyPlay& p) {
         for (const bool muted : {true, false}) {
             p.Tap(Qt::Key_M);
             EXPECT_EQ(p.form.SoundsMuted(), muted);
             EXPECT_EQ(p.form.ImMuted->isVisible(), muted);
             // Read back from the file at each of the two presses, so that turning the sounds on
             // again is seen to be stored too, and the choice of cut beside it to be left as it
             // was.
             const puzzle::PictureChoices kept = puzzle::ReadPictureChoices();
             EXPECT_EQ(kept.sounds, !muted);
             EXPECT_EQ(kept.wholePicture, p.form.WholePicture);
         }
         EXPECT_FALSE(p.form.windowState() & Qt::WindowMinimized) << "M is not Ctrl+M";
     },
     [](KeyPlay& p) { EXPECT_TRUE(p.BoardAndTrayAsBefore()); }},
    {"Ctrl+M minimises", Start::Running, [](KeyPlay& p) { p.Tap(Qt::Key_M, Qt::ControlModifier); },
     [](KeyPlay& p) { EXPECT_TRUE(p.form.windowState() & Qt::WindowMinimized); }},
    {"O and Ctrl+O open the chooser", Start::Stopped,
     [](KeyPlay& p) {
         for (Qt::KeyboardModifiers mods : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
             // Set back to false on each round, so that O opening the chooser cannot stand in for
             // Ctrl+O.
             bool opened = false;
             WhenChooserOpens([&](TForm2&) { opened = true; });
             p.Tap(Qt::Key_O, mods);
             EXPECT_TRUE(opened) << "modifiers " << mods;
         }
     },
     [](KeyPlay& p) { EXPECT_TRUE(p.BoardAndTrayAsBefore()); }},
    {"Ctrl+Q closes as the close button does, writing the settings", Start::Running,
     [](KeyPlay& p) {
         // Any settings file already there is removed first, so the one found afterwards was
         // written by the close.
         std::remove("settings.dat");
         p.Tap(Qt::Key_Q, Qt::ControlModifier);
     },
     [](KeyPlay& p) {
         EXPECT_FALSE(p.form.isVisible());
         // Opened in binary mode, so the carriage return and the line feed are compared byte for
         // byte.
         std::FILE* file = std::fopen("settings.dat", "rb");
         ASSERT_TRUE(file) << "settings.dat was not written";
         char line[64] = {};
         EXPECT_EQ(std::string(line, std::fread(line, 1, sizeof line, file)), "puzzle/washington.jpg\r\n");
         std::fclose(file);
     }},
};

TEST_P(KeyTable, KeyReachesItsState)
{
    const KeyCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // An ASSERT that fails inside act ends only act; the expectations after it still run and may
    // report follow-on failures.
    c.act(play);
    c.expect(play);
    EXPECT_TRUE(errors.messages.isEmpty()) << errors.messages.join("|").toStdString();
}

// googletest allows only letters, digits and underscores in these names, so the row's number is
// used, and the description with its blanks goes into the trace.
INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
