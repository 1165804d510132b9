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

void CellFrame::Outline(const QRect& area)
{
    setGeometry(area);
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(Thickness, Thickness, -Thickness, -Thickness))));
}

// Black outside and inside, two white rings between: dark and light
// pictures alike leave at least one ring in plain contrast.
void CellFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, Qt::black);
    painter.fillRect(all.adjusted(1, 1, -1, -1), Qt::white);
    painter.fillRect(all.adjusted(3, 3, -3, -3), Qt::black);
}

}  // namespace ui
