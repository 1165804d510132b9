#include "ui/picture_button.h"

#include "ui/error_box.h"
#include "ui/picture_button_accessible.h"

#include <QMouseEvent>

namespace ui {

PictureButton::PictureButton(QWidget* parent) : PictureControl(parent)
{
    InstallPictureButtonAccessibility();
}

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
        RunHandler([&] { OnMouseDown(event); });
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    const bool click = event->button() == Qt::LeftButton && leftPressed_
                       && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        leftPressed_ = false;
    if (click && OnClick)
        RunHandler(OnClick);
    // Whatever the click did, the button comes back up.
    if (event->buttons() == Qt::NoButton)
        ShowPressed(false);
    if (OnMouseUp)
        RunHandler([&] { OnMouseUp(event); });
}

}  // namespace ui
