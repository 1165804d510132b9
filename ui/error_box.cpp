#include "ui/error_box.h"

#include <QApplication>
#include <QMessageBox>

namespace ui {
namespace {

void ShowModalBox(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quiltara"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

ErrorReporter& CurrentReporter()
{
    static ErrorReporter reporter = ShowModalBox;
    return reporter;
}

}  // namespace

QString ErrorBoxText(const std::string& message)
{
    QString text = QString::fromLocal8Bit(message.data(), static_cast<qsizetype>(message.size()));
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += QLatin1Char('.');
    return text;
}

void ShowErrorBox(const std::string& message)
{
    CurrentReporter()(ErrorBoxText(message));
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = CurrentReporter();
    CurrentReporter() = reporter ? std::move(reporter) : ErrorReporter(ShowModalBox);
    return previous;
}

}  // namespace ui
