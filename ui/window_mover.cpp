#include "ui/window_mover.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace ui {

WindowMover::WindowMover(QWidget* window) : QObject(window), window_(window) {}

void WindowMover::Start(QPoint pointer)
{
    if (following_)
        return;
    QWindow* handle = window_->windowHandle();
    if (handle && handle->startSystemMove())
        return;
    following_ = true;
    pointerStart_ = pointer;
    windowStart_ = window_->pos();
    qApp->installEventFilter(this);
}

bool WindowMover::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        window_->move(windowStart_ + move->globalPosition().toPoint() - pointerStart_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            following_ = false;
            qApp->removeEventFilter(this);
        }
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

}  // namespace ui
