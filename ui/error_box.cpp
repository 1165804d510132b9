#include "ui/error_box.h"

#include "toolkit/failure_text.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <sys/uio.h>
#include <unistd.h>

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

// The box ends a message with a full stop unless its last character sorts
// at or before one (a quote mark, a full stop already there).
bool WantsFullStop(const std::string& message)
{
    return !message.empty() && static_cast<unsigned char>(message.back()) > '.';
}

// No memory left even to build the box, or the box itself failed: the
// failure cannot be shown, and unwinding on from a handler's catch would
// abort the program. One line on standard error instead, and the program
// ends at once, before any close could write a half-known state. Nothing
// here allocates.
[[noreturn]] void EndWithUnshownFailure(const std::string& message)
{
    const bool fullStop = WantsFullStop(message);
    char prefix[] = "Quiltara: ";
    char ending[] = ".\n";
    iovec parts[] = {
        {prefix, sizeof prefix - 1},
        {const_cast<char*>(message.data()), message.size()},
        {fullStop ? ending : ending + 1, fullStop ? std::size_t {2} : std::size_t {1}},
    };
    [[maybe_unused]] const ssize_t ignored = writev(STDERR_FILENO, parts, 3);
    std::_Exit(1);
}

}  // namespace

// In the player's language: a translation that ends in a full stop of its
// own (the ideographic one too) gets none more, and one that ends in
// Chinese or Japanese script gets theirs.
QString ErrorBoxText(const std::string& message)
{
    const QString english = QString::fromLocal8Bit(message.data(), static_cast<qsizetype>(message.size()));
    QString text = toolkit::TranslatedFailure(english);
    if (text == english) {
        if (WantsFullStop(message))
            text += QLatin1Char('.');
        return text;
    }
    constexpr char16_t kIdeographicStop = u'\u3002';
    if (text.isEmpty() || text.back() <= u'.' || text.back() == kIdeographicStop)
        return text;
    text += text.back().unicode() >= 0x3000 ? QChar(kIdeographicStop) : QChar(u'.');
    return text;
}

void ShowErrorBox(const std::string& message)
{
    try {
        CurrentReporter()(ErrorBoxText(message));
    } catch (...) {
        EndWithUnshownFailure(message);
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    ErrorReporter previous = CurrentReporter();
    CurrentReporter() = reporter ? std::move(reporter) : ErrorReporter(ShowModalBox);
    return previous;
}

}  // namespace ui
