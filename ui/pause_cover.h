#pragma once

#include <QFont>
#include <QRect>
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

    /// Where the words go on a sheet of `size` and in which fonts: the title
    /// bold over the middle, the hint wrapped at word boundaries under it (or
    /// in the middle of a sheet without a title). A text too large for its
    /// place takes the next smaller font, never a cut.
    struct Words {
        QFont titleFont;
        QRect titleArea;
        QFont hintFont;
        QRect hintArea;
        int hintAlignment = 0;  ///< Qt::Alignment, with the wrap flag
    };
    static Words LayOut(QSize size, const QString& title, const QString& hint, const QFont& base);

    static constexpr int kTitlePixels = 28;
    static constexpr int kHintPixels = 14;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString title_;
    QString hint_;
};

}  // namespace ui
