#include "ui/pause_cover.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

PauseCover::PauseCover(QWidget* parent, const QString& title, const QString& hint)
    : QWidget(parent), title_(title), hint_(hint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(title.isEmpty() ? QCoreApplication::translate("Pause", "Paused") : title);
    setAccessibleDescription(hint);
    hide();
}

void PauseCover::Cover(const QRect& area)
{
    setGeometry(area);
    raise();
    show();
}

QColor PauseCover::Sheet()
{
    return {58, 64, 72};
}

// Light words on a dark slate: well over 7 : 1, and no trace of the picture.
void PauseCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Sheet());
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(28);
    font.setBold(true);
    painter.setFont(font);
    const QRect top(0, 0, width(), height() / 2);
    painter.drawText(top, Qt::AlignHCenter | Qt::AlignBottom, title_);
    font.setPixelSize(14);
    font.setBold(false);
    painter.setFont(font);
    painter.drawText(rect().adjusted(4, height() / 2 + 8, -4, 0), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     hint_);
}

void PauseCover::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
}

}  // namespace ui
