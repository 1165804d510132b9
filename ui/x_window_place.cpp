#include "ui/x_window_place.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace ui {

namespace {

xcb_connection_t* Connection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    return screens.rem > 0 ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

}  // namespace

std::optional<QPoint> ScreenPixelPosition(WId window)
{
    xcb_connection_t* connection = Connection();
    if (!connection || window == 0)
        return std::nullopt;
    // Where the window's corner is on the root, through any frame a window
    // manager put around it.
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window), Root(connection), 0, 0),
        nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint corner(reply->dst_x, reply->dst_y);
    std::free(reply);
    return corner;
}

bool MoveToScreenPixel(WId window, QPoint pixel)
{
    xcb_connection_t* connection = Connection();
    if (!connection || window == 0)
        return false;
    const std::uint32_t place[] = {static_cast<std::uint32_t>(pixel.x()), static_cast<std::uint32_t>(pixel.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         place);
    xcb_flush(connection);
    return true;
}

}  // namespace ui
