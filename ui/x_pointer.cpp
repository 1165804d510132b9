/*
 * Talks to the X server directly about the left button and about moves run by the window manager.
 * The button query waits for the server's answer, so it can run ahead of events still queued for
 * the program. The cancel is a one-way message: nothing reports whether the window manager acted
 * on it.
 */
#include "ui/x_pointer.h"

#include "ui/x_connection.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ui {

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // Waits for a server round trip; the 0 has the atom created if it does not exist yet.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

}  // namespace

ButtonState LeftButtonOnServer()
{
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return ButtonState::Unknown;
    const xcb_window_t root = XRoot(connection);
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(connection, xcb_query_pointer(connection, root), nullptr);
    if (!reply)
        return ButtonState::Unknown;
    // The mask holds modifier keys as well as buttons, so just the left button's bit is tested.
    const bool down = (reply->mask & XCB_BUTTON_MASK_1) != 0;
    std::free(reply);
    return down ? ButtonState::Down : ButtonState::Up;
}

void CancelWindowManagerMove(WId window)
{
    xcb_connection_t* connection = XConnection();
    if (!connection)
        return;
    constexpr std::uint32_t kMoveResizeCancel = 11;
    constexpr std::uint32_t kLeftButton = 1;
    constexpr std::uint32_t kNormalApplication = 1;
    xcb_client_message_event_t message;
    // Leaves the pointer position in data32[0] and [1] at zero.
    std::memset(&message, 0, sizeof message);
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window);
    message.type = Atom(connection, "_NET_WM_MOVERESIZE");
    message.data.data32[2] = kMoveResizeCancel;
    message.data.data32[3] = kLeftButton;
    message.data.data32[4] = kNormalApplication;
    // Goes to the root window, where the window manager listens with these masks; `message.window`
    // names the window meant.
    xcb_send_event(connection, 0, XRoot(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

}  // namespace ui
