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

    /// QLabel's own, with the text also as the description that assistive
    /// technology reads beside the label's name. It hides QLabel::setText
    /// on purpose: every caller that holds a TextLabel keeps the two alike.
    void setText(const QString& text);

    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace ui
