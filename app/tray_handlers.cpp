// The tray: the shuffled stack of waiting pieces and the piece window that
// shows the one on top.
#include "app/main_window.h"

#include "play/piece_window.h"
#include "puzzle/edge_order.h"
#include "puzzle/piece_shape.h"

#include <QMouseEvent>

void TForm1::ShapePieceWindow()
{
    const QImage picture = puzzle::PieceShapePicture(ImageList1, PieceWindow->CurrentPiece);
    PieceWindow->resize(puzzle::PieceBoxWidth, puzzle::PieceBoxHeight);
    PieceWindow->SetShape(puzzle::RegionFromBitmap(picture));
}

void TForm1::ShowTrayPiece()
{
    // Set before ShapePieceWindow, which reads CurrentPiece to find the outline; the other way
    // round the window would keep the shape of the piece before.
    PieceWindow->CurrentPiece = Tray.Shown();
    ShapePieceWindow();
    PieceWindow->repaint();
    DescribePlay();
    ShowWaitingCount();
}

void TForm1::DealPieces()
{
    puzzle::DealPieces(Tray, ColCount * RowCount, Random);
    // Works on the order the deal has just made, so it comes after the deal and before the top
    // piece is shown.
    if (edgesFirst_)
        puzzle::PutEdgesFirst(Tray, ColCount, RowCount);
    ShowTrayPiece();
}

void TForm1::Button3Click()
{
    puzzle::StepBack(Tray);
    ShowTrayPiece();
    KeepGameSoon();
}

void TForm1::CycleBack()
{
    PlayerIsBack();
    puzzle::CycleBack(Tray);
    ShowTrayPiece();
    KeepGameSoon();
}

void TForm1::CycleForward()
{
    PlayerIsBack();
    puzzle::CycleForward(Tray);
    ShowTrayPiece();
    KeepGameSoon();
}

void TForm1::PutBackPiece()
{
    // What goes back is the piece window's CurrentPiece, so it is read here before ShowTrayPiece
    // overwrites it with the tray's new top.
    if (edgesFirst_)
        puzzle::PutBackInGroup(Tray, PieceWindow->CurrentPiece, ColCount, RowCount);
    else
        puzzle::PutBackPiece(Tray, PieceWindow->CurrentPiece);
    ShowTrayPiece();
    KeepGameSoon();
}

void TForm1::Image2MouseDown(QMouseEvent* event)
{
    // Any button but the right one moves the window.
    if (event->button() == Qt::RightButton)
        CycleBack();
    else
        StartWindowMove(event);
}
