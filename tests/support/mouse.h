/*
 * Builds Qt mouse events by hand and delivers them synchronously to one widget, the press, release
 * and move helpers differing only in the type and buttons they pass on.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testing_support {

/// Sends a mouse event straight to a widget, with `buttons` held after it.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    const QPointF local(at);
    QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void Press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonPress, at, button, button);
}

// The released button is named as the cause but no longer counted among the held ones, as Qt
// reports a real release.
inline void Release(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void MoveHeld(QWidget* widget, QPoint at, Qt::MouseButtons held = Qt::LeftButton)
{
    SendMouse(widget, QEvent::MouseMove, at, Qt::NoButton, held);
}

}  // namespace testing_support
