#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QMouseEvent;

namespace ui {

/// A picture control: shows its picture unscaled from the top-left corner.
/// Drawing on it draws into its picture, which is made blank (white) at the
/// control's size when there is none yet. A transparent control leaves out
/// every pixel of its picture's bottom-left colour.
class PictureControl : public QWidget {
    Q_OBJECT
public:
    explicit PictureControl(QWidget* parent);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    /// The picture to draw on; call update() or repaint() to show the change.
    QImage& Canvas();

    void SetTransparent(bool transparent);

    /// Mouse handlers; a press with a handler set is taken here and does not
    /// reach the window beneath.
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
    QImage picture_;
    QImage shown_;  ///< the picture as painted: with the see-through colour cut out
    bool transparent_ = false;
    bool shownStale_ = true;
};

}  // namespace ui
