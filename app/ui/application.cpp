/*
 * Catches exceptions that leave an event handler and shows their message in an error box, so that
 * the event loop goes on.
 */
#include "app/ui/application.h"

#include "app/ui/error_box.h"

#include <new>
#include <stdexcept>

namespace ui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Quiltara"));
    setApplicationDisplayName(QStringLiteral("Quiltara"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        // bad_alloc is itself a std::exception, so its handler has to come first.
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        ShowErrorBox("Out of memory");
    } catch (const std::exception& failure) {
        ShowErrorBox(failure.what());
    }
    return false;
}

}  // namespace ui
