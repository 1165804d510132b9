#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

class QMouseEvent;

/// The floating piece window: a native child of the main window that shows
/// one piece and is cut to its outline. Its mouse events go to handlers that
/// the main window binds.
class TMyPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMyPanel(QWidget* owner);

    std::int32_t CurrentPiece = -1;  ///< piece on show, or -1 for none

    using MouseHandler = std::function<void(QMouseEvent*)>;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
