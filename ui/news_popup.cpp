#include "ui/news_popup.h"

#include <QTimer>

namespace ui {

NewsPopup::NewsPopup(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("NewsPopup"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(4);
    expiry_ = new QTimer(this);
    expiry_->setSingleShot(true);
    connect(expiry_, &QTimer::timeout, this, &QWidget::hide);
}

void NewsPopup::Show(const QString& text, QPoint globalTopLeft, int milliseconds)
{
    setText(text);
    adjustSize();
    move(globalTopLeft);
    show();
    raise();
    expiry_->start(milliseconds);
}

void NewsPopup::mousePressEvent(QMouseEvent*)
{
    hide();
}

}  // namespace ui
