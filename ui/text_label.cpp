/*
 * A label that turns a left press and release into a click and mirrors its text for assistive
 * technology.
 */
#include "ui/text_label.h"

#include "ui/error_box.h"

#include <QMouseEvent>

namespace ui {

TextLabel::TextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

void TextLabel::setText(const QString& text)
{
    QLabel::setText(text);
    // Without an accessible name no description is set; a name given later takes effect at the
    // next setText.
    if (!accessibleName().isEmpty())
        setAccessibleDescription(text);
}

void TextLabel::SetTextColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Releasing outside the label cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && OnClick)
        RunHandler(OnClick);
}

}  // namespace ui
