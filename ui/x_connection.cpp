/*
 * Borrows the toolkit's own xcb connection, which callers must not close, and finds the root
 * window on it.
 */
#include "ui/x_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace ui {

xcb_connection_t* XConnection()
{
    // Null before the application object exists.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t XRoot(xcb_connection_t* connection)
{
    // Needs a non-null connection.
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace ui
