#include "ui/pause_cover.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace ui {

namespace {

// Below these the words stop being a comfortable read across the room.
constexpr int kSmallestTitlePixels = 16;
constexpr int kSmallestHintPixels = 9;
constexpr int kMargin = 4;

QFont Sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Wrapped at word boundaries as drawText wraps it: no word may stick out
// of the area, and all the lines must stand in it.
bool WrapsInto(const QString& text, const QFont& font, QSize area)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    qreal height = 0;
    bool wordTooWide = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        wordTooWide = wordTooWide || line.naturalTextWidth() > area.width();
        height += line.height();
    }
    layout.endLayout();
    return !wordTooWide && height <= area.height();
}

}  // namespace

PauseCover::PauseCover(QWidget* parent, const QString& title, const QString& hint)
    : QWidget(parent), title_(title), hint_(hint)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(title.isEmpty() ? QCoreApplication::translate("Pause", "Paused") : title);
    setAccessibleDescription(hint);
    hide();
}

void PauseCover::Cover(const QRect& area)
{
    setGeometry(area);
    raise();
    show();
}

QColor PauseCover::Sheet()
{
    return {58, 64, 72};
}

PauseCover::Words PauseCover::LayOut(QSize size, const QString& title, const QString& hint, const QFont& base)
{
    Words words;
    const int width = size.width();
    const int height = size.height();
    words.titleArea = QRect(0, 0, width, height / 2);
    int titlePixels = kTitlePixels;
    while (titlePixels > kSmallestTitlePixels
           && QFontMetrics(Sized(base, titlePixels, true)).horizontalAdvance(title) > width)
        titlePixels -= 2;
    words.titleFont = Sized(base, titlePixels, true);
    if (title.isEmpty()) {
        words.hintArea = QRect(kMargin, kMargin, width - 2 * kMargin, height - 2 * kMargin);
        words.hintAlignment = Qt::AlignCenter | Qt::TextWordWrap;
    } else {
        const int top = height / 2 + 8;
        words.hintArea = QRect(kMargin, top, width - 2 * kMargin, height - top);
        words.hintAlignment = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    }
    int hintPixels = kHintPixels;
    while (hintPixels > kSmallestHintPixels && !WrapsInto(hint, Sized(base, hintPixels, false), words.hintArea.size()))
        --hintPixels;
    words.hintFont = Sized(base, hintPixels, false);
    return words;
}

// Light words on a dark slate: well over 7 : 1, and no trace of the picture.
void PauseCover::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Sheet());
    painter.setPen(Qt::white);
    const Words words = LayOut(size(), title_, hint_, font());
    painter.setFont(words.titleFont);
    painter.drawText(words.titleArea, Qt::AlignHCenter | Qt::AlignBottom, title_);
    painter.setFont(words.hintFont);
    painter.drawText(words.hintArea, words.hintAlignment, hint_);
}

void PauseCover::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    if (event->button() == Qt::LeftButton && OnClick)
        OnClick();
}

}  // namespace ui
