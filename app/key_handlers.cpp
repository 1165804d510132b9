// The keyboard: the key table in play/ says what a key means, and each
// meaning runs the handler, or the step of a drag, that the mouse runs.
#include "app/main_window.h"

#include "ui/cell_frame.h"
#include "ui/error_box.h"
#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "play/drop.h"
#include "play/placement.h"
#include "play/piece_box.h"
#include "play/piece_window.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

play::KeyStroke StrokeOf(const QKeyEvent* event, bool release)
{
    return {event->key(), (event->modifiers() & Qt::ControlModifier) != 0, event->isAutoRepeat(), release};
}

}  // namespace

void TForm1::keyPressEvent(QKeyEvent* event)
{
    ui::RunHandler([&] { FormKeyDown(event); });
}

void TForm1::keyReleaseEvent(QKeyEvent* event)
{
    ui::RunHandler([&] { FormKeyUp(event); });
}

// Tab and Shift+Tab step the tray: no control of the window takes focus.
bool TForm1::focusNextPrevChild(bool)
{
    return false;
}

void TForm1::FormKeyDown(QKeyEvent* event)
{
    // The open piece box takes its keys even where the window system gave them to the window.
    if (PieceBoxView() && !Paused() && PieceBoxView()->TakeKey(event))
        return;
    RunKey(StrokeOf(event, false));
}

void TForm1::FormKeyUp(QKeyEvent* event)
{
    RunKey(StrokeOf(event, true));
}

void TForm1::RunKey(const play::KeyStroke& stroke)
{
    if (!PieceWindow)
        return;
    const bool carrying = cursor_.Carrying();
    // A mouse drag in progress owns the piece window; only leaving the game
    // or the desktop may interrupt it. A key let go meanwhile still ends
    // what its press began (the hint).
    if (Dragging && !carrying && !stroke.release && !(stroke.ctrl && (stroke.key == Qt::Key_Q || stroke.key == Qt::Key_M)))
        return;
    const puzzle::CellIndex at = cursor_.Cell();
    const bool occupied = puzzle::IsOnGrid(at, ColCount, RowCount) && Board.Cell(at.col, at.row).Occupant >= 0;
    RunKeyAction(play::KeyFor(stroke, {!GameStopped, carrying, occupied, Paused()}, cursor_));
}

void TForm1::RunKeyAction(play::KeyAction action)
{
    using play::KeyAction;
    const puzzle::CellIndex at = cursor_.Cell();
    const int piece = PieceWindow->CurrentPiece;
    switch (action) {
    case KeyAction::None: break;
    case KeyAction::Lamp: ImLampClick(); break;
    case KeyAction::ShowCursor:
    case KeyAction::CursorMoved:
        ShowKeyCursor();
        if (cursor_.Carrying())
            MoveLiftedPieceTo(play::CellMiddle(at));
        break;
    case KeyAction::DropTrayPiece:
        if (piece >= 0)
            DropTrayPieceAt(play::CellMiddle(at));
        break;
    case KeyAction::LiftPiece:
        cursor_.Carry(true);
        LiftPieceFrom(at, play::CellMiddle(at));
        break;
    case KeyAction::PutDownPiece:
        Dragging = false;
        cursor_.Carry(false);
        LandLiftedPiece(piece, play::BoardRelease(DropTarget(), piece, play::CellMiddle(at), Image2->geometry()));
        break;
    case KeyAction::SendPieceBack:
        Dragging = false;
        cursor_.Carry(false);
        LandLiftedPiece(piece, {play::Landing::Home, {}});
        break;
    case KeyAction::NextTrayPiece: CycleBack(); break;
    case KeyAction::PreviousTrayPiece: CycleForward(); break;
    case KeyAction::HintOn:
        ImLook->ShowHeldByKey(true);
        Button1MouseDown(nullptr);
        break;
    case KeyAction::HintOff:
        Button1MouseUp(nullptr);
        ImLook->ShowHeldByKey(false);
        break;
    case KeyAction::Chooser: Button5Click(); break;
    case KeyAction::Help: ImQuestionClick(); break;
    case KeyAction::Close: ImCloseClick(); break;
    case KeyAction::Minimise: ImMinimizeClick(); break;
    case KeyAction::ToggleSounds: ToggleSounds(); break;
    case KeyAction::Pause: PauseGame(); break;
    case KeyAction::Resume: ResumeGame(); break;
    case KeyAction::Larger: ChangeWindowScale(1); break;
    case KeyAction::Smaller: ChangeWindowScale(-1); break;
    case KeyAction::AutomaticSize: ChangeWindowScale(0); break;
    case KeyAction::YourGames: ImGamesClick(); break;
    case KeyAction::PieceBox: TogglePieceBox(); break;
    case KeyAction::EdgesFirst: ToggleEdgesFirst(); break;
    }
}

void TForm1::ShowKeyCursor()
{
    cursorFrame_->Outline(play::CellCore(cursor_.Cell()).translated(Image1->pos()));
    cursorFrame_->raise();
    cursorFrame_->show();
    DescribePlay();
}

// Every new puzzle starts the keyboard afresh on its top-left cell.
void TForm1::NewKeyCursor()
{
    cursor_.NewPuzzle(ColCount, RowCount);
    cursorFrame_->hide();
}

// The mouse is back: a piece that a key lifted goes home first, so that
// the press finds the board as a drag would, and the cursor goes away.
void TForm1::LeaveKeyboardPlay()
{
    if (cursor_.Carrying())
        RunKeyAction(play::KeyAction::SendPieceBack);
    cursor_.Hide();
    cursorFrame_->hide();
    DescribePlay();
}

void TForm1::NoticeMousePress(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if ((widget == this || isAncestorOf(widget)) && (cursor_.Shown() || cursor_.Carrying()))
            ui::RunHandler([this] { LeaveKeyboardPlay(); });
    }
}
