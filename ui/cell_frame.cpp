#include "ui/cell_frame.h"

#include <QPainter>

namespace ui {

CellFrame::CellFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the rings are painted; the cell inside shows through.
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CellFrame::Surround(const QRect& inside)
{
    setGeometry(inside.adjusted(-Thickness, -Thickness, Thickness, Thickness));
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(Thickness, Thickness, -Thickness, -Thickness))));
}

// Black outside and inside, white between: dark and light pictures alike
// leave at least one ring in plain contrast.
void CellFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, Qt::black);
    painter.fillRect(all.adjusted(1, 1, -1, -1), Qt::white);
    painter.fillRect(all.adjusted(2, 2, -2, -2), Qt::black);
}

}  // namespace ui
