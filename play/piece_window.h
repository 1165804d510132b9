#pragma once

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>

class QMouseEvent;
namespace toolkit {
class ImageList;
}

/// The floating piece window: a native child of the main window that shows
/// one piece and is cut to its outline. Its mouse events go to handlers that
/// the main window binds.
class TMyPanel : public QWidget {
    Q_OBJECT
public:
    explicit TMyPanel(QWidget* owner);

    std::int32_t CurrentPiece = -1;  ///< piece on show, or -1 for none
    const toolkit::ImageList* Pieces = nullptr;  ///< where CurrentPiece's picture is
    QImage* Buffer = nullptr;  ///< 113 x 99: every paint goes through it

    /// Cuts the window to `shape`. An empty shape leaves the window shown
    /// but with nothing of it visible or pressable.
    void SetShape(const QRegion& shape);

    using MouseHandler = std::function<void(QMouseEvent*)>;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseMove;
    MouseHandler OnMouseUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PieceWindowPaint();
};
