#pragma once

#include <QApplication>

namespace ui {

/// The application object. Every event passes its notify, which is the one
/// place that catches a failure escaping a handler: the handler ends there,
/// what it did before stays done, and the error box shows the message.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace ui
