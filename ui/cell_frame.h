#pragma once

#include <QWidget>

namespace ui {

/// A frame drawn on the edge of one rectangle of whatever lies beneath, in black and
/// white rings so that it shows on any picture. It takes no mouse events:
/// presses go through to the controls under it.
class CellFrame : public QWidget {
    Q_OBJECT
public:
    /// Contrast: the keyboard's cursor. Warning: a piece that is not where it
    /// belongs, in red and yellow rings that no cursor is mistaken for.
    enum class Style { Contrast, Warning };
    explicit CellFrame(QWidget* parent, Style style = Style::Contrast);

    /// Draws the frame along the inner edge of `area` (parent coordinates),
    /// leaving the middle uncovered. Inside, because a shaped window may cut
    /// away whatever lies just outside a cell at its edge.
    void Outline(const QRect& area);

    static constexpr int Thickness = 4;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
};

}  // namespace ui
