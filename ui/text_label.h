#pragma once

#include <QLabel>
#include <functional>

namespace ui {

/// A label that reports left clicks and keeps presses from reaching the
/// window beneath.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    TextLabel(const QString& text, QWidget* parent);

    void SetTextColour(const QColor& colour);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
