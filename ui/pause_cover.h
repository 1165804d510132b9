#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

/// A plain, opaque sheet laid over part of the window while the game is
/// paused. It shows a title and a line under it (either may be empty) and
/// reports a left press, which takes the game up again.
class PauseCover : public QWidget {
    Q_OBJECT
public:
    PauseCover(QWidget* parent, const QString& title, const QString& hint);

    /// Covers `area` (parent coordinates) and rises above its siblings.
    void Cover(const QRect& area);

    std::function<void()> OnClick;

    static QColor Sheet();  ///< the colour of the sheet, shown wherever no word is

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString title_;
    QString hint_;
};

}  // namespace ui
