#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <new>
#include <string>

namespace ui {

/// The text the error box shows: the message, with a closing full stop when
/// its last character sorts after ".".
QString ErrorBoxText(const std::string& message);

/// Shows the standard error box: a critical message titled "Quiltara". A box
/// that cannot be built or shown (no memory left for it) ends the program
/// at once with status 1 and the text as one line on standard error.
void ShowErrorBox(const std::string& message);

/// Runs one of our event handlers. A failure ends it there and shows the
/// error box; what it did before stays done. Every handler runs through
/// this, so no failure unwinds through Qt's event delivery. Returns true
/// when the handler ran to its end.
template <class Handler>
bool RunHandler(Handler&& handler)
{
    try {
        handler();
        return true;
    } catch (const std::bad_alloc&) {
        ShowErrorBox("Out of memory");
    } catch (const std::exception& failure) {
        ShowErrorBox(failure.what());
    }
    return false;
}

/// Tests swap the modal box for a recorder of the exact text. Returns the
/// reporter it replaced; an empty function restores the real box.
using ErrorReporter = std::function<void(const QString& text)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

}  // namespace ui
