#pragma once

#include "ui/error_box.h"

#include <QStringList>

namespace testing_support {

/// Records what the error box would show, for the life of the object.
class ErrorRecorder {
public:
    ErrorRecorder()
        : previous_(ui::SetErrorReporter([this](const QString& text) { messages.append(text); }))
    {
    }
    ~ErrorRecorder() { ui::SetErrorReporter(previous_); }

    QStringList messages;

private:
    ui::ErrorReporter previous_;
};

}  // namespace testing_support
