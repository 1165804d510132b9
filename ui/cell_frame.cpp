#include "ui/cell_frame.h"

#include <QPainter>

namespace ui {

CellFrame::CellFrame(QWidget* parent, Style style) : QWidget(parent), style_(style)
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
    const bool warning = style_ == Style::Warning;
    const QColor outer = warning ? QColor(200, 0, 0) : QColor(Qt::black);
    painter.fillRect(all, outer);
    painter.fillRect(all.adjusted(1, 1, -1, -1), warning ? QColor(255, 230, 0) : QColor(Qt::white));
    painter.fillRect(all.adjusted(3, 3, -3, -3), outer);
}

}  // namespace ui
