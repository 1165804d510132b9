#pragma once

#include <QApplication>
#include <functional>
#include <string>

namespace ui {

/// The application object. Failures are caught where our handlers run
/// (RunHandler); its notify only stops one that got past them from ending
/// the program, and shows it all the same.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    /// Told of every failure that got as far as notify: one of our handlers
    /// does not run through RunHandler. Tests fail on it.
    static inline std::function<void(const std::string& message)> FailurePastHandler;
};

}  // namespace ui
