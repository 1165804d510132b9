#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace ui {

/// Moves a frameless top-level window with the pointer until the mouse
/// button is released. Asks the window manager first; where it refuses
/// (no window manager, or one without _NET_WM_MOVERESIZE), follows the
/// pointer itself and swallows the mouse events of that drag.
class WindowMover : public QObject {
    Q_OBJECT
public:
    explicit WindowMover(QWidget* window);

    /// `pointer` is the global position of the press that starts the move.
    void Start(QPoint pointer);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPoint pointerStart_;
    QPoint windowStart_;
    bool following_ = false;
};

}  // namespace ui
