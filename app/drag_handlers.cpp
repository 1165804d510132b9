// Dragging pieces: from the tray onto the board, and placed pieces off the
// board again. Each drag's moves and release reach the widget that took its
// press, so a tray drag ends in Panel1MouseUp and a board drag in
// Image1MouseUp wherever the pointer is.
#include "app/main_window.h"

#include "ui/picture_button.h"
#include "ui/picture_control.h"
#include "ui/text_label.h"
#include "play/piece_window.h"
#include "play/drop.h"
#include "play/placement.h"

#include <QMouseEvent>

namespace {

QPoint At(const QMouseEvent* event)
{
    return event->position().toPoint();
}

}  // namespace

play::DropTarget TForm1::DropTarget() const
{
    return {Board, ColCount, RowCount};
}

void TForm1::Panel1MouseDown(QMouseEvent* event)
{
    if (!GameStopped)
        PlayerIsBack();
    if (event->button() != Qt::LeftButton) {
        if (!GameStopped)
            CycleBack();
        return;
    }
    if (GameStopped) {
        StartWindowMove(event);
        return;
    }
    Dragging = true;
    LiftedFrom = -1;
    GrabX = At(event).x();
    GrabY = At(event).y();
}

// The window's Left + x is where the pointer is on the main window. Taken
// from the pointer's screen position rather than from the event's position
// in the moving window, because a burst of moves can arrive before the
// window system has moved the window for the first of them.
QPoint TForm1::PointerOnMainWindow(const QMouseEvent* event) const
{
    return mapFromGlobal(event->globalPosition().toPoint());
}

void TForm1::Panel1MouseMove(QMouseEvent* event)
{
    if (Dragging)
        PieceWindow->move(PointerOnMainWindow(event) - QPoint(GrabX, GrabY));
}

void TForm1::Panel1MouseUp(QMouseEvent* event)
{
    if (!Dragging)
        return;
    Dragging = false;
    DropTrayPieceAt(PointerOnMainWindow(event) - Image1->pos());
}

// The end of a drop of the tray's piece over a board point, whether a drag
// or a key brought it there.
void TForm1::DropTrayPieceAt(QPoint onBoard)
{
    PlayerIsBack();
    const int piece = PieceWindow->CurrentPiece;
    const play::Drop drop = play::TrayRelease(DropTarget(), piece, onBoard);
    switch (drop.where) {
    case play::Landing::OnCell:
        PieceWindow->hide();
        PlacePiece(piece, drop.cell.col, drop.cell.row);
        Tray.PieceStack[Tray.StackTop] = -1;
        Button3Click();
        // The win has a sound of its own.
        if (play::PuzzleSolved(Board, ColCount, RowCount)) {
            Win();
        } else {
            MarkMisplacedPieces();
            sounds_.Hear(play::GameEvent::PieceFitted);
        }
        break;
    case play::Landing::InTray:
    case play::Landing::Home:
        sounds_.Hear(play::TrayDropEvent(drop, DropTarget(), onBoard));
        break;  // it never left its slot
    }
    PieceWindow->move(Image2->pos());
    PieceWindow->show();
}

void TForm1::Image1MouseDown(QMouseEvent* event)
{
    // A second button while a lifted piece is in hand would lift another
    // and lose the first: the piece in hand keeps the board's attention.
    if (Dragging)
        return;
    const QPoint at = At(event);
    const puzzle::CellIndex cell = puzzle::CellAtBoardPoint(at.x(), at.y());
    if (GameStopped || !puzzle::IsOnGrid(cell, ColCount, RowCount)
        || Board.Cell(cell.col, cell.row).Occupant < 0) {
        StartWindowMove(event);
        return;
    }
    LiftPieceFrom(cell, at);
}

// Takes a placed piece into the hand: the piece window floats over its cell
// and the cell shows the background again. `grab` is the board point the
// piece is held by.
void TForm1::LiftPieceFrom(puzzle::CellIndex cell, QPoint grab)
{
    PlayerIsBack();
    ClearMisplacedMarks();
    puzzle::BoardCell& home = Board.Cell(cell.col, cell.row);
    LiftedFrom = puzzle::PieceNumber(cell.col, cell.row, RowCount);
    PieceWindow->CurrentPiece = home.Occupant;
    home.Occupant = puzzle::NoPiece;
    ShapePieceWindow();
    PieceWindow->move(QPoint(cell.col * puzzle::CellPitchX, cell.row * puzzle::CellPitchY) + Image1->pos());
    PieceWindow->update();
    Dragging = true;
    GrabX = grab.x();
    GrabY = grab.y();
    ImageList_bg.Draw(Image1->Canvas(), cell.col * puzzle::CellPitchX, cell.row * puzzle::CellPitchY,
                      PieceWindow->CurrentPiece, toolkit::DrawStyle::Transparent);
    Image1->repaint();
    DescribePlay();
    KeepGameSoon();
}

void TForm1::Image1MouseMove(QMouseEvent* event)
{
    if (Dragging)
        MoveLiftedPieceTo(At(event));
}

// The lifted piece keeps the offset from its grip that it had on its cell.
void TForm1::MoveLiftedPieceTo(QPoint onBoard)
{
    const QPoint home((LiftedFrom / RowCount) * puzzle::CellPitchX, (LiftedFrom % RowCount) * puzzle::CellPitchY);
    PieceWindow->move(home + onBoard - QPoint(GrabX, GrabY) + Image1->pos());
}

void TForm1::Image1MouseUp(QMouseEvent* event)
{
    if (!Dragging)
        return;
    Dragging = false;
    const int piece = PieceWindow->CurrentPiece;
    LandLiftedPiece(piece, play::BoardRelease(DropTarget(), piece, At(event), Image2->geometry()));
}

void TForm1::LandLiftedPiece(int piece, const play::Drop& drop)
{
    sounds_.Hear(play::BoardDropEvent(drop));
    switch (drop.where) {
    case play::Landing::OnCell:
        PlacePiece(piece, drop.cell.col, drop.cell.row);
        ShowTrayPiece();
        MarkMisplacedPieces();
        break;
    case play::Landing::InTray:
        PutBackPiece();
        break;
    case play::Landing::Home:
        ReturnLiftedPieceHome();
        break;
    }
    PieceWindow->move(Image2->pos());
}

void TForm1::ReturnLiftedPieceHome()
{
    if (LiftedFrom < 0)
        return;
    PlacePiece(PieceWindow->CurrentPiece, LiftedFrom / RowCount, LiftedFrom % RowCount);
    ShowTrayPiece();
    MarkMisplacedPieces();
}

void TForm1::PlacePiece(int piece, int col, int row)
{
    Board.Cell(col, row).Occupant = piece;
    ImageList1.Draw(Image1->Canvas(), col * puzzle::CellPitchX, row * puzzle::CellPitchY, piece,
                    toolkit::DrawStyle::Transparent);
    Image1->repaint();
    KeepGameSoon();
}

void TForm1::FormMouseMove(QMouseEvent*)
{
    Dragging = false;
}
