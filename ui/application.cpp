#include "ui/application.h"

#include "ui/error_box.h"

#include <new>
#include <stdexcept>

namespace ui {

namespace {

// Must hold before the application object exists: only the piece window is a
// native child; the pictures beneath it stay plain widgets.
int& KeepSiblingsAlien(int& argc)
{
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    return argc;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(KeepSiblingsAlien(argc), argv)
{
    // The display name is left unset: Qt would append it to every window title.
    setApplicationName(QStringLiteral("Quiltara"));  // also the class of every window, as the desktop entry says
    setDesktopFileName(QStringLiteral("org.example.quiltara"));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc&) {
        if (FailurePastHandler)
            FailurePastHandler("Out of memory");
        ShowErrorBox("Out of memory");
    } catch (const std::exception& failure) {
        if (FailurePastHandler)
            FailurePastHandler(failure.what());
        ShowErrorBox(failure.what());
    }
    return false;
}

}  // namespace ui
