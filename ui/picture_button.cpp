#include "ui/picture_button.h"

#include <QMouseEvent>

namespace ui {

PictureButton::PictureButton(QWidget* parent) : PictureControl(parent) {}

void PictureButton::SetLayoutPos(QPoint place)
{
    layoutPos_ = place;
    move(pressed_ ? place + QPoint(2, 2) : place);
}

void PictureButton::ShowPressed(bool pressed)
{
    pressed_ = pressed;
    move(pressed ? layoutPos_ + QPoint(2, 2) : layoutPos_);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
    // Only the first of several held buttons presses it down.
    if (event->buttons() == event->button())
        ShowPressed(true);
    if (OnMouseDown)
        OnMouseDown(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = event->button() == Qt::LeftButton && leftPressed_
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    if (click && OnClick)
        OnClick();
    if (event->buttons() == Qt::NoButton)
        ShowPressed(false);
    if (OnMouseUp)
        OnMouseUp(event);
}

}  // namespace ui
