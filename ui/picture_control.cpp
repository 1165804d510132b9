#include "ui/picture_control.h"

#include "ui/error_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {
namespace {

// The picture with every pixel of one colour made fully transparent.
QImage WithoutColour(const QImage& picture, QRgb colour)
{
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = colour | 0xFF000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if (row[x] == key)
                row[x] = 0;
        }
    }
    return result;
}

}  // namespace

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {}

void PictureControl::SetPicture(const QImage& picture)
{
    picture_ = picture;
    shownStale_ = true;
    update();
}

QImage& PictureControl::Canvas()
{
    if (picture_.isNull()) {
        picture_ = QImage(size(), QImage::Format_RGB32);
        picture_.fill(Qt::white);
    }
    shownStale_ = true;
    return picture_;
}

void PictureControl::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    shownStale_ = true;
    update();
}

void PictureControl::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    if (shownStale_) {
        shown_ = transparent_ ? WithoutColour(picture_, picture_.pixel(0, picture_.height() - 1))
                              : picture_;
        shownStale_ = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
    // Only controls that the keyboard can reach ever have the focus; the
    // rings show where Space and Return will act.
    if (hasFocus()) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(Qt::white);
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

namespace {

void Deliver(const PictureControl::MouseHandler& handler, QMouseEvent* event)
{
    if (handler) {
        event->accept();
        RunHandler([&] { handler(event); });
    } else {
        event->ignore();
    }
}

}  // namespace

void PictureControl::mousePressEvent(QMouseEvent* event)
{
    Deliver(OnMouseDown, event);
}

void PictureControl::mouseMoveEvent(QMouseEvent* event)
{
    Deliver(OnMouseMove, event);
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    Deliver(OnMouseUp, event);
}

}  // namespace ui
