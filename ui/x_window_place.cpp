/*
 * Reads and sets a window's place in the X server's own pixels, past the toolkit's scaling.
 * Reading waits for a reply, while moving just sends a request.
 */
#include "ui/x_window_place.h"

#include "ui/x_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdint>
#include <cstdlib>
#include <xcb/xcb.h>

namespace ui {

std::optional<QPoint> ScreenPixelPosition(WId window)
{
    xcb_connection_t* connection = XConnection();
    if (!connection || window == 0)
        return std::nullopt;
    // Where the window's corner is on the root, through any frame a window
    // manager put around it.
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window), XRoot(connection), 0, 0),
        nullptr);
    if (!reply)
        return std::nullopt;
    const QPoint corner(reply->dst_x, reply->dst_y);
    std::free(reply);
    return corner;
}

bool MoveToScreenPixel(WId window, QPoint pixel)
{
    xcb_connection_t* connection = XConnection();
    if (!connection || window == 0)
        return false;
    // Values must follow the order of the mask bits, x before y. A negative place survives the
    // cast: -5 goes out as 4294967291, whose low 16 bits the server reads as -5.
    const std::uint32_t place[] = {static_cast<std::uint32_t>(pixel.x()), static_cast<std::uint32_t>(pixel.y())};
    xcb_configure_window(connection, static_cast<xcb_window_t>(window), XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y,
                         place);
    xcb_flush(connection);
    // True means the request was sent; a window manager may still place the window elsewhere.
    return true;
}

}  // namespace ui
