#include "play/piece_window.h"

#include "toolkit/image_list.h"
#include "ui/error_box.h"

#include <QMouseEvent>
#include <QPainter>

TMyPanel::TMyPanel(QWidget* owner) : QWidget(owner)
{
    // It paints every pixel of its shape itself: no panel face beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TMyPanel::SetShape(const QRegion& shape)
{
    // Qt takes an empty mask as "no mask at all"; a pixel outside the window
    // keeps the mask and shows nothing.
    // A shown window that grows its shape on X keeps stale pixels in the
    // part it gains, however often it is repainted; one shaped while hidden
    // is painted whole when it is shown again.
    const bool shown = isVisible();
    if (shown)
        hide();
    setMask(shape.isEmpty() ? QRegion(-1, -1, 1, 1) : shape);
    if (shown)
        show();
}

void TMyPanel::paintEvent(QPaintEvent*)
{
    PieceWindowPaint();
}

void TMyPanel::PieceWindowPaint()
{
    if (!Buffer)
        return;
    if (Pieces && CurrentPiece >= 0 && CurrentPiece < Pieces->Count())
        Pieces->Draw(*Buffer, 0, 0, CurrentPiece, toolkit::DrawStyle::Opaque);
    QPainter(this).drawImage(0, 0, *Buffer);
}

void TMyPanel::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        ui::RunHandler([&] { OnMouseDown(event); });
}

void TMyPanel::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        ui::RunHandler([&] { OnMouseMove(event); });
}

void TMyPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        ui::RunHandler([&] { OnMouseUp(event); });
}
