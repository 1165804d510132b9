#include "ui/window_mover.h"

#include "ui/x_pointer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

/// Often enough that a stray move is undone before the pointer goes far.
constexpr int kButtonWatchMs = 25;

}  // namespace

WindowMover::WindowMover(QWidget* window) : QObject(window), window_(window)
{
    buttonWatch_ = new QTimer(this);
    buttonWatch_->setInterval(kButtonWatchMs);
    connect(buttonWatch_, &QTimer::timeout, this, &WindowMover::WatchButton);
}

void WindowMover::Start(QPoint pointer)
{
    if (following_)
        return;
    // Released already on the server: a window manager asked now would wait
    // for a release that has come. The release, and any motion before it,
    // are still on their way to us, and following them ends the move there.
    QWindow* handle = window_->windowHandle();
    if (LeftButtonOnServer() != ButtonState::Up && handle && handle->startSystemMove()) {
        if (LeftButtonOnServer() != ButtonState::Unknown)
            buttonWatch_->start();
        return;
    }
    following_ = true;
    pointerStart_ = pointer;
    windowStart_ = window_->pos();
    qApp->installEventFilter(this);
}

void WindowMover::WatchButton()
{
    if (LeftButtonOnServer() == ButtonState::Down)
        return;
    buttonWatch_->stop();
    // Where the window manager has seen the release, no move is under way
    // and it ignores this; where it has not, the window goes back to where
    // the press found it.
    if (window_->windowHandle())
        CancelWindowManagerMove(window_->windowHandle()->winId());
}

void WindowMover::StopFollowing()
{
    following_ = false;
    qApp->removeEventFilter(this);
}

bool WindowMover::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A move with no button held means the release went elsewhere: the
        // drag is over all the same.
        if (move->buttons() == Qt::NoButton) {
            StopFollowing();
            return false;
        }
        window_->move(windowStart_ + move->globalPosition().toPoint() - pointerStart_);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            StopFollowing();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return false;
    }
}

}  // namespace ui
