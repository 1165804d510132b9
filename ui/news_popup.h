#pragma once

#include <QLabel>

class QTimer;

namespace ui {

/// A line of news in a small window of its own beside a control: it takes
/// no focus, asks for no answer and covers nothing of its owner's face. A
/// click on it, or its time running out, puts it away. Unlike a tooltip, it
/// stays while the pointer moves on.
class NewsPopup : public QLabel {
    Q_OBJECT
public:
    explicit NewsPopup(QWidget* owner);

    void Show(const QString& text, QPoint globalTopLeft, int milliseconds);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer* expiry_ = nullptr;
};

}  // namespace ui
