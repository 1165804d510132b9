#pragma once

#include "ui/picture_control.h"

#include <functional>

namespace ui {

/// A picture that acts as a button. While any mouse button is held on it,
/// it sits 2 pixels right and down of its layout place. A left press and
/// release over it is a click, which runs before the release handler, so a
/// click that opens a modal window keeps the button pressed until it closes.
class PictureButton : public PictureControl {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent);

    /// Where the button stands when not pressed; a held button follows it.
    void SetLayoutPos(QPoint place);
    bool IsPressed() const { return pressed_; }
    /// The pressed look for a key that holds the button down as a mouse
    /// button would; the key's handler does the rest.
    void ShowHeldByKey(bool held) { ShowPressed(held); }

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void ShowPressed(bool pressed);

    QPoint layoutPos_;
    bool pressed_ = false;
    bool leftPressed_ = false;
};

}  // namespace ui
