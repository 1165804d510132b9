#pragma once

#include <QObject>
#include <QPoint>

class QTimer;
class QWidget;

namespace ui {

/// Moves a frameless top-level window with the pointer until the mouse
/// button is released. Asks the window manager first; where it refuses
/// (no window manager, or one without _NET_WM_MOVERESIZE), follows the
/// pointer itself and swallows the mouse events of that drag.
///
/// A press and its release can both be on their way before the request
/// reaches the window manager (a touchpad's tap gives them no time apart);
/// a window manager that then starts the move would wait for a release
/// that has already come, and the window would follow the bare pointer.
/// So the request goes out only while the X server still holds the button
/// down, and while the window manager moves the window the button is
/// watched on the server: once it is up, any move still under way is
/// cancelled.
class WindowMover : public QObject {
    Q_OBJECT
public:
    explicit WindowMover(QWidget* window);

    /// `pointer` is the global position of the press that starts the move.
    void Start(QPoint pointer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StopFollowing();
    void WatchButton();

    QWidget* window_;
    QTimer* buttonWatch_ = nullptr;
    QPoint pointerStart_;
    QPoint windowStart_;
    bool following_ = false;
};

}  // namespace ui
