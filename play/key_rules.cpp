/*
 * Decides what a key press or release means in the window's present state. A stroke passes through
 * the states in a fixed order: paused, release, Ctrl, pause key, piece in hand, and last the plain
 * keys, and the first that applies settles it. The board cursor is the only thing changed here;
 * other actions are just returned. Callers must fill in the context afresh for each stroke, since
 * the answer rests on it.
 */
#include "play/key_rules.h"

#include <Qt>
#include <algorithm>

namespace play {

void BoardCursor::NewPuzzle(int cols, int rows)
{
    cols_ = std::max(cols, 0);
    rows_ = std::max(rows, 0);
    cell_ = {0, 0};
    shown_ = false;
    carrying_ = false;
}

bool BoardCursor::Step(int dCol, int dRow)
{
    // Column and row are tested together, so a step that would leave the grid either way changes
    // neither.
    const puzzle::CellIndex next {cell_.col + dCol, cell_.row + dRow};
    if (!puzzle::IsOnGrid(next, cols_, rows_))
        return false;
    cell_ = next;
    return true;
}

void BoardCursor::ToRowStart()
{
    cell_.col = 0;
}

void BoardCursor::ToRowEnd()
{
    // Five columns give column 4; an empty grid gives 0 rather than -1.
    cell_.col = std::max(cols_ - 1, 0);
}

namespace {

bool IsReturn(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A cursor key moves a drawn cursor; a hidden one is first only shown, so
// that the player sees where the board's keys will act before they do.
KeyAction CursorKey(int key, BoardCursor& cursor)
{
    if (!cursor.Shown()) {
        cursor.Show();
        return KeyAction::ShowCursor;
    }
    // Home and End report nothing themselves, so the cells are compared: Home in column 0 gives
    // None.
    const puzzle::CellIndex before = cursor.Cell();
    switch (key) {
    case Qt::Key_Left: cursor.Step(-1, 0); break;
    case Qt::Key_Right: cursor.Step(1, 0); break;
    case Qt::Key_Up: cursor.Step(0, -1); break;
    case Qt::Key_Down: cursor.Step(0, 1); break;
    case Qt::Key_Home: cursor.ToRowStart(); break;
    case Qt::Key_End: cursor.ToRowEnd(); break;
    default: break;
    }
    const puzzle::CellIndex after = cursor.Cell();
    return after.col == before.col && after.row == before.row ? KeyAction::None : KeyAction::CursorMoved;
}

bool IsCursorKey(int key)
{
    // These must be the keys CursorKey handles: one named only here would show a hidden cursor but
    // never move it.
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

KeyAction WithPieceInHand(const KeyStroke& stroke, BoardCursor& cursor)
{
    // Comes before the repeat test, so that a held arrow key goes on carrying the piece.
    if (IsCursorKey(stroke.key))
        return CursorKey(stroke.key, cursor);
    if (stroke.repeat)
        return KeyAction::None;
    if (IsReturn(stroke.key))
        return KeyAction::PutDownPiece;
    if (stroke.key == Qt::Key_Escape)
        return KeyAction::SendPieceBack;
    return KeyAction::None;
}

// Keys that would act twice when held (the lamp, a lift and its put-down,
// a window opening) act on the first press only; the cursor and the tray
// may run on.
KeyAction Unmodified(const KeyStroke& stroke, const KeyContext& context, BoardCursor& cursor)
{
    if (IsCursorKey(stroke.key))
        return CursorKey(stroke.key, cursor);
    if (stroke.key == Qt::Key_Tab)
        return KeyAction::NextTrayPiece;
    // Qt reports Shift+Tab as this key of its own.
    if (stroke.key == Qt::Key_Backtab)
        return KeyAction::PreviousTrayPiece;
    if (stroke.repeat)
        return KeyAction::None;
    switch (stroke.key) {
    case Qt::Key_Space: return KeyAction::Lamp;
    case Qt::Key_H: return KeyAction::HintOn;
    case Qt::Key_O: return KeyAction::Chooser;
    case Qt::Key_F1: return KeyAction::Help;
    case Qt::Key_M: return KeyAction::ToggleSounds;
    case Qt::Key_G: return KeyAction::YourGames;
    case Qt::Key_B: return context.gameRunning ? KeyAction::PieceBox : KeyAction::None;
    case Qt::Key_E: return KeyAction::EdgesFirst;
    default: break;
    }
    // The first Return only shows a hidden cursor; the next one lifts the piece in its cell, or
    // drops the tray's piece if the cell is empty.
    if (IsReturn(stroke.key) && context.gameRunning) {
        if (!cursor.Shown()) {
            cursor.Show();
            return KeyAction::ShowCursor;
        }
        return context.cellOccupied ? KeyAction::LiftPiece : KeyAction::DropTrayPiece;
    }
    return KeyAction::None;
}

bool IsPauseKey(int key)
{
    return key == Qt::Key_P || key == Qt::Key_Pause;
}

KeyAction WhilePaused(const KeyStroke& stroke)
{
    // P held down after pausing goes on sending repeats, which now arrive here; without this test
    // they would end the pause at once.
    if (stroke.release || stroke.repeat)
        return KeyAction::None;
    // Each case returns, so Ctrl+P and Ctrl+Space do not resume.
    if (stroke.ctrl) {
        switch (stroke.key) {
        case Qt::Key_Q: return KeyAction::Close;
        case Qt::Key_M: return KeyAction::Minimise;
        default: return KeyAction::None;
        }
    }
    if (IsPauseKey(stroke.key) || stroke.key == Qt::Key_Space)
        return KeyAction::Resume;
    return stroke.key == Qt::Key_F1 ? KeyAction::Help : KeyAction::None;
}

}  // namespace

KeyAction KeyFor(const KeyStroke& stroke, const KeyContext& context, BoardCursor& cursor)
{
    if (context.paused)
        return WhilePaused(stroke);
    // Auto-repeat sends releases too, while the key is still down; only the real one ends the
    // hint. Below this point every stroke is a press.
    if (stroke.release)
        return stroke.key == Qt::Key_H && !stroke.repeat ? KeyAction::HintOff : KeyAction::None;
    if (stroke.ctrl) {
        if (stroke.repeat)
            return KeyAction::None;
        // Leaving and minimising are settled before the test for a piece in hand, so they work
        // during a lift as well.
        switch (stroke.key) {
        case Qt::Key_Q: return KeyAction::Close;
        case Qt::Key_M: return KeyAction::Minimise;
        case Qt::Key_O: return context.pieceInHand ? KeyAction::None : KeyAction::Chooser;
        default: break;
        }
        // A new size starts the program afresh: not with a piece in hand.
        if (context.pieceInHand)
            return KeyAction::None;
        switch (stroke.key) {
        // On many keyboards plus is Shift with the equals key, so Ctrl with that key works without
        // Shift.
        case Qt::Key_Plus:
        case Qt::Key_Equal: return KeyAction::Larger;
        case Qt::Key_Minus: return KeyAction::Smaller;
        case Qt::Key_0: return KeyAction::AutomaticSize;
        default: return KeyAction::None;
        }
    }
    // Stands before the test for a piece in hand, so that a lift doesn't block the pause. With no
    // game running the key falls through and ends as None.
    if (IsPauseKey(stroke.key) && context.gameRunning)
        return stroke.repeat ? KeyAction::None : KeyAction::Pause;
    if (context.pieceInHand)
        return WithPieceInHand(stroke, cursor);
    return Unmodified(stroke, context, cursor);
}

}  // namespace play
