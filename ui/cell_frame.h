#pragma once

#include <QWidget>

namespace ui {

/// A frame drawn around one rectangle of whatever lies beneath, in black and
/// white rings so that it shows on any picture. It takes no mouse events:
/// presses go through to the controls under it.
class CellFrame : public QWidget {
    Q_OBJECT
public:
    explicit CellFrame(QWidget* parent);

    /// Puts the frame around `inside` (parent coordinates), leaving the
    /// rectangle itself uncovered.
    void Surround(const QRect& inside);

    static constexpr int Thickness = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
