#pragma once

#include <QString>
#include <functional>
#include <string>

namespace ui {

/// The text the error box shows: the message, with a closing full stop when
/// its last character sorts after ".".
QString ErrorBoxText(const std::string& message);

/// Shows the standard error box: a critical message titled "Quiltara".
void ShowErrorBox(const std::string& message);

/// Tests swap the modal box for a recorder of the exact text. Returns the
/// reporter it replaced; an empty function restores the real box.
using ErrorReporter = std::function<void(const QString& text)>;
ErrorReporter SetErrorReporter(ErrorReporter reporter);

}  // namespace ui
